/*
 * Turns a line of text into an action on the Driver and a JSON answer. RunCommand hands the line
 * to Dispatch, which splits off the first word and looks it up in c_Commands. The entry's function
 * then takes its words from an Arguments object, calls the driver and, for the commands that
 * report something, adds fields to the answer. Errors travel as exceptions up to RunCommand, which
 * turns them into an answer as well.
 */
#include "drive/Commands.h"

#include <sstream>

#include "drive/Driver.h"
#include "engine/storage/Json.h"
#include "engine/time/SequenceRunner.h"
#include "engine/tween/TweenRunner.h"

namespace {

/// The words after a command's name. Whatever doesn't fit is a `DriveError` that gives the command's usage.
class Arguments {
public:
    Arguments(std::string text, std::string_view usage) : m_Words(std::move(text)), m_Usage(usage) {}

    template <class... Types>
    std::tuple<Types...> Read() {
        std::tuple<Types...> values;
        // The fold reads the words from left to right and stops at the first that doesn't parse.
        // With no types it is simply true, so Read<>() only checks that nothing is left over.
        std::apply([this](auto&... value) { Require((static_cast<bool>(m_Words >> value) && ...)); }, values);
        std::string extra;
        // Without this, "key ab" would pass as the key "a".
        Require(!(m_Words >> extra));
        return values;
    }
    /// The rest of the line, spaces and all.
    std::string Text() {
        std::string text;
        // On an empty rest getline fails, so a missing text is a usage error. Otherwise the text
        // starts with a non-blank character, and the trimming below always finds one to stop at.
        Require(static_cast<bool>(std::getline(m_Words >> std::ws, text)));
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }
    void Require(bool isMet) const {
        if (!isMet) throw DriveError(fmt::format("usage: {}", m_Usage));
    }

private:
    std::istringstream m_Words;
    std::string_view m_Usage;
};

Json ToJson(const GameView::Boat& boat) {
    return {{"id", boat.id}, {"color", boat.color}, {"passengers", boat.passengers}};
}

Json ToJson(const GameView& view) {
    Json board = Json::array();
    for (const GameView::Boat& boat : view.board) {
        board.push_back(ToJson(boat));
        // The position and the hidden flag are merged into the object just added, because ToJson
        // for a boat also serves the slots, where neither applies.
        board.back().update({{"at", {boat.at.x, boat.at.y}}, {"hidden", boat.isHidden}});
    }
    Json slots = Json::array();
    for (const GameView::Berth& slot : view.slots) {
        // An empty slot gets a null boat, so the key is there in every slot.
        slots.push_back({{"locked", slot.isLocked}, {"boat", slot.boat ? ToJson(*slot.boat) : Json()}});
    }
    Json targets = Json::array();
    for (const Vec2 pixel : view.targets) targets.push_back({std::lround(pixel.x), std::lround(pixel.y)});
    // Rounded to whole milliseconds: 12.34567 becomes 12.346.
    return {{"time", std::round(view.time * 1000) / 1000},
            {"state", view.state},
            {"level", view.level},
            {"attempt", view.attempt},
            {"coins", view.coins},
            {"powerUps", view.powerUps},
            {"board", board},
            {"slots", slots},
            {"queues", view.queues},
            {"barriers", view.barriers},
            {"keys", view.keys},
            {"targets", targets},
            {"buttons", view.buttons},
            {"texts", view.texts},
            {"errors", view.errors}};
}

// Draws the world as it stands without stepping it, so asking for statistics doesn't move the game
// on.
Json Stats(Driver& driver) {
    const Driver::FrameCost cost = driver.Draw();
    const World& world = driver.GetWorld();
    return {{"objects", world.ObjectCount()},
            {"tweens", world.GetTweens().Count()},
            {"sequences", world.GetSequences().Count()},
            {"drawCalls", cost.drawn.drawCalls},
            {"triangles", cost.drawn.triangles},
            {"drawMs", std::round(cost.milliseconds * 100) / 100}};
}

struct Command {
    std::string_view usage;  ///< Its first word is the command's name.
    // A plain function pointer, so the lambdas in the table can't capture and get all they need as
    // parameters.
    void (*run)(Driver& driver, Arguments& arguments, Json& answer);
};

constexpr Command c_Commands[] = {
    {"wait SECONDS (at most 86400)",
     [](Driver& driver, Arguments& arguments, Json&) {
         constexpr double c_LongestWait = 24 * 60 * 60;  // One day of game time.
         const auto [seconds] = arguments.Read<double>();
         // A value that is not a number would fail both comparisons, and so be refused too.
         arguments.Require(seconds >= 0 && seconds <= c_LongestWait);
         driver.Wait(seconds);
     }},
    {"settle", [](Driver& driver, Arguments&, Json&) { driver.Settle(); }},
    {"tap X Y",
     [](Driver& driver, Arguments& arguments, Json&) {
         const auto [x, y] = arguments.Read<float, float>();
         driver.Tap({x, y});
     }},
    {"tap-boat ID", [](Driver& driver, Arguments& arguments, Json&) { driver.TapBoat(arguments.Text()); }},
    {"press NAME", [](Driver& driver, Arguments& arguments, Json&) { driver.Press(arguments.Text()); }},
    {"key K",
     [](Driver& driver, Arguments& arguments, Json&) { driver.PressKey(std::get<0>(arguments.Read<char>())); }},
    {"focus on|off",
     [](Driver& driver, Arguments& arguments, Json&) {
         const std::string word = arguments.Text();
         arguments.Require(word == "on" || word == "off");
         driver.SetFocus(word == "on");
     }},
    {"fps FRAMES",
     [](Driver& driver, Arguments& arguments, Json&) {
         const auto [rate] = arguments.Read<float>();
         arguments.Require(rate >= Driver::c_LowestFrameRate && rate <= Driver::c_HighestFrameRate);
         driver.SetFramesPerSecond(rate);
     }},
    {"relaunch", [](Driver& driver, Arguments&, Json&) { driver.Relaunch(); }},
    {"shot FILE", [](Driver& driver, Arguments& arguments, Json&) { driver.SaveShot(arguments.Text()); }},
    {"stats", [](Driver& driver, Arguments&, Json& answer) { answer.update(Stats(driver)); }},
    {"state", [](Driver& driver, Arguments&, Json& answer) { answer.update(ToJson(driver.State())); }},
};

// Finds the command whose usage starts with exactly the given word, so "tap" and "tap-boat" don't
// get mixed up. The rest of the line stays unparsed until the command asks for it.
void Dispatch(Driver& driver, std::string_view line, Json& answer) {
    std::istringstream words{std::string(line)};
    std::string name, rest;
    std::getline(words >> name, rest);
    for (const Command& command : c_Commands) {
        if (command.usage.substr(0, command.usage.find(' ')) != name) continue;
        Arguments arguments(rest, command.usage);
        // The whole usage equals the name only when the command has no parameters. "settle now"
        // therefore fails here with the usage, before anything runs.
        if (command.usage == name) arguments.Read<>();  // Takes no words.
        return command.run(driver, arguments, answer);
    }
    throw DriveError(fmt::format("unknown command \"{}\"", name));
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        Dispatch(driver, line, answer);
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so fields that a command added before it failed don't get
        // out.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps the answer on one line. Error texts can quote the input, and bytes in
    // it that aren't valid UTF-8 are replaced, since dump would otherwise throw here, outside the
    // try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
