/*
 * Writes a level, and the campaign's table, as JSON with line breaks chosen by hand. The `Text`
 * overloads turn single values into JSON, `List` joins them between brackets, and one function for
 * each kind of record fills a template with the results. `LevelText` and `TableText` put these
 * pieces together and only return the string, so storing it is up to the caller.
 */
#include "levels/LevelText.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "levels/Campaign.h"
#include "levels/Recipe.h"

namespace {

constexpr int c_LoopStart = 20;
// `List` compares its separator with this one and cuts the first character off any other, so a
// separator that breaks lines has to begin with its comma.
constexpr std::string_view c_OnOneLine = ", ";
constexpr std::string_view c_OneToALine = ",\n   ";
constexpr std::string_view c_OneToAnInnerLine = ",\n     ";

// The dump adds the quotes and escapes quotes, backslashes and control characters. It throws on
// text that is not valid UTF-8.
std::string Text(const std::string& text) { return nlohmann::json(text).dump(); }
/// Seconds as a hand-written file has them: the shortest text that reads back the same, with a ".0" on whole ones.
std::string Text(float seconds) {
    // 2 comes out as "2" and becomes "2.0", while "0.5" and "1e+20" already read as floating-point
    // numbers and stay as they are.
    std::string text = fmt::format("{}", seconds);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}
std::string Text(ItemColor color) { return fmt::format("\"{}\"", NameOf(color)); }
std::string Text(Int2 cell) { return fmt::format("[{}, {}]", cell.x, cell.y); }

template <class Item, class Write>
std::string List(const std::vector<Item>& items, std::string_view separator, Write write) {
    std::vector<std::string> texts;
    for (const Item& item : items) texts.push_back(write(item));
    // Without its comma, the separator also puts the first item on a line of its own. An empty
    // list gets no such break and stays exactly "[]", which `LevelText` tests for.
    const std::string_view opening = separator == c_OnOneLine || items.empty() ? "" : separator.substr(1);
    return fmt::format("[{}{}]", opening, fmt::join(texts, separator));
}

// The `Text` overloads must stand above this template. For a `std::string`, the lookup at
// instantiation searches only namespace std and would not find one declared further down.
template <class Item>
std::string List(const std::vector<Item>& items) {
    return List(items, c_OnOneLine, [](const Item& item) { return Text(item); });
}

// It ends in a comma and a space, so more keys must follow it. `BoatText` and `DispenserText` both
// put one right behind.
std::string PlaceText(Int2 at, Facing facing) {
    return fmt::format(R"("at": {}, "facing": "{}", )", Text(at), NameOf(facing));
}

// `place` goes in as it is, between two keys: either the whole text from `PlaceText` or nothing,
// for a boat that waits in a dispenser. "hidden" is written only when it is true.
std::string BoatText(const LevelFile::Boat& boat, std::string_view place) {
    return fmt::format(R"({{"id": {}, {}"length": {}, "color": {}, {}"passengers": {}}})", Text(boat.id), place,
                       boat.length, Text(boat.color), boat.hidden ? R"("hidden": true, )" : "", List(boat.passengers));
}

std::string MooredBoatText(const LevelFile::Boat& boat) { return BoatText(boat, PlaceText(boat.at, boat.facing)); }

std::string BarrierText(const LevelFile::Barrier& barrier) {
    return fmt::format(R"({{"at": {}, "along": "{}", "sections": {}, "color": {}}})", Text(barrier.at),
                       barrier.alongX ? 'x' : 'y', barrier.sections, Text(barrier.color));
}

std::string KeyText(const LevelFile::Key& key) {
    return fmt::format(R"({{"at": {}, "color": {}}})", Text(key.at), Text(key.color));
}

std::string DispenserText(const LevelFile::Dispenser& dispenser) {
    return fmt::format(R"({{{}"boats": {}}})", PlaceText(dispenser.at, dispenser.facing),
                       List(dispenser.boats, c_OneToAnInnerLine, [](const auto& boat) { return BoatText(boat, ""); }));
}

std::string StepText(const LevelFile::TutorialStep& step) {
    return fmt::format(R"({{"tap": {}, "message": {}, "delay": {}}})", Text(step.tap), Text(step.message),
                       Text(step.delay));
}

// The optional keys each bring their own leading comma, so they can follow the reward in any
// combination. A hard level that also has a lesson gets both `"tutorial": true` and `"hard":
// true`.
std::string ChapterText(int number) {
    const Recipe recipe = RecipeOf(number);
    std::string extras;
    if (recipe.kind == LevelKind::Tutorial || !LessonOf(number).empty()) extras += R"(, "tutorial": true)";
    if (recipe.kind == LevelKind::Hard) extras += R"(, "hard": true)";
    if (recipe.kind == LevelKind::Boss) extras += R"(, "boss": true)";
    if (!recipe.icon.empty()) extras += R"(, "icon": )" + Text(recipe.icon);
    return fmt::format(R"({{"levels": [{{"file": "{}", "reward": {}{}}}]}})", FileNameOf(number), recipe.reward,
                       extras);
}

}  // namespace

std::string LevelText(const LevelFile& level) {
    std::string text = fmt::format("{{\"size\": {},\n \"slots\": {{\"open\": {}, \"rewarded\": {}}}", Text(level.size),
                                   level.openSlots, level.rewardedSlots);
    // Leaves out a list that is empty, except for the boats, which are written even as "[]". Each
    // entry starts with a comma, which is right because size and slots always come before it.
    const auto add = [&text](std::string_view key, const std::string& list) {
        if (list != "[]" || key == "boats") text += fmt::format(",\n \"{}\": {}", key, list);
    };
    add("locked", List(level.locked));
    add("boats", List(level.boats, c_OneToALine, MooredBoatText));
    add("waiting", List(level.waiting));
    add("barriers", List(level.barriers, c_OneToALine, BarrierText));
    add("keys", List(level.keys, c_OneToALine, KeyText));
    add("dispensers", List(level.dispensers, c_OneToALine, DispenserText));
    add("tutorial", List(level.tutorial, c_OneToALine, StepText));
    add("solution", List(level.solution));
    return text + "}\n";
}

std::string TableText() {
    std::vector<int> numbers;
    for (int number = 1; number <= c_CampaignLength; ++number) numbers.push_back(number);
    // Level n stands at index n - 1 of the chapters, so a last taught level of 12 is written as
    // 11.
    return fmt::format("{{\"loopStart\": {}, \"finalTutorialLevel\": {},\n \"chapters\": {}}}\n", c_LoopStart,
                       LastTaughtLevel() - 1, List(numbers, c_OneToALine, ChapterText));
}
