/*
 * Turns a test's setup into a level table, a save file and preferences in a temporary folder,
 * starts the driver on them, and offers a player's steps on top of the driver's waiting and
 * tapping. GameFiles is the first base, so the files are in place before the Driver base launches
 * the game. The steps wait for a button or state and throw DriveError when it does not come.
 * Results are read from the driver's view of the screen, or from the save file and log on disk.
 */
#include "modes/PlayedGame.h"

#include <fmt/ranges.h>

#include <fstream>

#include "core/data/GameDataJson.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "screens/lives/LivesManager.h"

using namespace Kestrune::Core;

namespace {

constexpr char c_SaveFile[] = "GameData.es3";
constexpr double c_LoadingTime = 1.6;
constexpr double c_PopupTime = 0.5;
constexpr double c_Patience = 12;

// Writes one JSON file per level beside the table, and a chapter for each that names it. The list
// must not be empty, since loopStart is the index of the last chapter: 11 levels give 10.
void WriteTable(const std::filesystem::path& file, const std::vector<TestLevel>& levels) {
    // With one chapter to draw from, the table is played round in order.
    Json table{{"loopStart", levels.size() - 1}, {"finalTutorialLevel", -1}};
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const TestLevel& level = levels[index];
        const std::string name = fmt::format("{}.json", index);
        // The temporary stream is closed at the end of the statement, so the level is fully on
        // disk before the game opens it.
        std::ofstream(file.parent_path() / name) << level.json;
        const Json entry{{"file", name},
                         {"reward", level.reward},
                         {"hard", level.isHard},
                         {"boss", level.isBoss},
                         {"tutorial", level.isTutorial}};
        table["chapters"].push_back({{"levels", Json::array({entry})}});
        // With several tutorial levels the last one wins, as the index only grows; with none the
        // value stays -1.
        if (level.isTutorial) table["finalTutorialLevel"] = index;
    }
    std::ofstream(file) << table;
}

void WriteProgress(const std::filesystem::path& folder, const GameSetup& setup) {
    // The player counts levels from 1 and the save from 0, so a setup's level 11 is stored as 10.
    SavedGame save{.level = setup.level - 1, .softCurrency = setup.coins};
    // If just one of the two counts is set, both entries are still written, the other one as
    // c_NeverGranted.
    if (std::max(setup.pickers, setup.magnets) != PowerUpData::c_NeverGranted) {
        save.powerUpData = {{PowerUpType::boat_picker, setup.pickers}, {PowerUpType::passenger_magnet, setup.magnets}};
    }
    // A default setup leaves no save file at all, so the game starts as on a first launch.
    if (save != SavedGame()) Files::WriteDurably(folder / c_SaveFile, ToText(Data::ToJson(save)));
    if (!setup.lives) return;

    using Lives = Kestrune::UI::LivesManager;
    Preferences preferences(folder);
    preferences.SetInt(Lives::MAX_LIVES_SAVEKEY, 5);
    preferences.SetInt(Lives::LIVES_SAVEKEY, *setup.lives);
    preferences.SetInt(Lives::INFINITE_LIVES_MINUTES_SAVEKEY, 0);
    const std::string firstLaunch = "640290528000000000";  // 2030-01-01, where the driver's clock starts.
    preferences.SetString(Lives::RECOVERY_TIME_SAVEKEY, firstLaunch);
    preferences.SetString(Lives::INFINITE_LIVES_TIME_SAVEKEY, "0");
    preferences.Save();
}

// Gives amount and name, such as "1 boat_picker", items before currencies. Several entries would
// run together without a separator.
std::string Describe(const Json& product) {
    std::string text;
    const auto add = [&](const char* list, const std::string& kind) {
        for (const Json& entry : product.at(list)) {
            text += entry.at(kind + "Amount").dump() + " " + entry.at(kind + "Name").get<std::string>();
        }
    };
    add("items", "item");
    add("virtualCurrencies", "virtualCurrency");
    return text;
}

}  // namespace

// m_DriverOptions takes its paths from m_Folder, which therefore has to stay declared before it.
GameFiles::GameFiles(const GameSetup& setup)
    : m_DriverOptions{.scene = {.levelTable = m_Folder.Path() / "table.json",
                                .adMode = setup.ads,
                                .hasDebugPanel = setup.hasDebugPanel},
                      .dataFolder = m_Folder.Path() / "data",
                      .screenSize = setup.screenSize} {
    WriteTable(m_DriverOptions.scene.levelTable, setup.levels);
    WriteProgress(m_DriverOptions.dataFolder, setup);
}

PlayedGame::PlayedGame(const GameSetup& setup) : GameFiles(setup), Driver(m_DriverOptions) { Wait(c_LoadingTime); }

void PlayedGame::Relaunch() {
    // The qualified name reaches the base method; unqualified, this method would call itself. The
    // data folder stays, so the new launch finds what the last one saved.
    Driver::Relaunch();
    Wait(c_LoadingTime);
}

void PlayedGame::AwaitButton(std::string_view name) {
    if (!WaitUntil([&] { return CanPress(name); }, c_Patience)) {
        throw DriveError(fmt::format("no button \"{}\" came, only {}", name, State().buttons));
    }
    // A button can be pressed while its popup is still moving. Without this pause a pixel read now
    // would soon be off the button.
    Wait(c_PopupTime);
}

void PlayedGame::Choose(std::string_view name) {
    AwaitButton(name);
    Press(name);
}

void PlayedGame::DoubleTap(std::string_view name, double gap) {
    AwaitButton(name);
    // The pixel is read once, before the first tap, because that tap may remove the button and
    // PixelOf would then throw.
    const Vec2 pixel = PixelOf(name);
    Tap(pixel);
    Wait(gap);
    Tap(pixel);
}

Vec2 PlayedGame::PixelOf(std::string_view buttonName) const {
    for (const auto& [button, pixel] : GetWorld().GetInterface().ReachableButtons()) {
        if (button->Object().Name() == buttonName) return pixel;
    }
    throw DriveError(fmt::format("no button \"{}\" among {}", buttonName, State().buttons));
}

// On the default 540 by 960 screen this is about pixel (11, 384), close to the side edge.
void PlayedGame::TapWater() { Tap(Vec2(m_DriverOptions.screenSize) * Vec2(0.02f, 0.4f)); }

void PlayedGame::Play(std::string_view boats) {
    for (const char boat : boats) {
        // The view covers just the one character of the loop variable, so it must not be kept
        // beyond the call.
        TapBoat({&boat, 1});
        Settle();
    }
}

void PlayedGame::AwaitState(std::string_view state) {
    if (!WaitUntil([&] { return State().state == state; }, c_Patience)) {
        throw DriveError(fmt::format("the state stays {}, not {}", State().state, state));
    }
}

void PlayedGame::Win(std::string_view boats) {
    Play(boats);
    AwaitButton("next");
}

void PlayedGame::Fail(std::string_view boats) {
    Play(boats);
    AwaitButton("retry");
}

void PlayedGame::GoOn() {
    // Win stops with the popup open, so this press belongs here. The popup may outlast the change
    // to "Started", hence the wait at the end.
    Choose("next");
    AwaitState("Started");
    Wait(c_PopupTime);
}

void PlayedGame::WatchVideo() {
    Choose("ad-continue");
    Wait(c_PopupTime);
}

// Matches a whole text exactly; part of a longer one does not count.
bool PlayedGame::Shows(std::string_view text) const { return std::ranges::count(State().texts, text) > 0; }

int PlayedGame::LockedSlots() const {
    return static_cast<int>(std::ranges::count(State().slots, true, &GameView::Berth::isLocked));
}

SavedGame PlayedGame::Saved() const {
    std::vector<std::string_view> spoiledFields;
    const SavedGame save = Data::FromJson(ParseJsonObject(Files::Read(DataFolder() / c_SaveFile)), spoiledFields);
    // A field that could not be read fails the test here, but the save is still returned and the
    // test runs on.
    EXPECT_THAT(spoiledFields, testing::IsEmpty());
    return save;
}

std::vector<Json> PlayedGame::Reports(std::string_view to) const {
    std::vector<Json> reports;
    std::ifstream log(DataFolder() / "analytics.jsonl");
    // If there is no log yet, the first getline fails and the result is empty.
    for (std::string line; std::getline(log, line);) {
        if (Json report = Json::parse(line); report.at("to") == to) reports.push_back(std::move(report));
    }
    return reports;
}

std::vector<Json> PlayedGame::Reports(std::string_view to, std::string_view event) const {
    std::vector<Json> data;
    for (const Json& report : Reports(to)) {
        if (report.at("event") == event) data.push_back(report.at("data"));
    }
    return data;
}

std::vector<std::string> PlayedGame::Trades() const {
    std::vector<std::string> trades;
    for (const Json& trade : Reports("publisher", "EconomyEvent")) {
        trades.push_back(fmt::format("{}: {} for {}", trade.at("purchaseName").get<std::string>(),
                                     Describe(trade.at("spentProducts")), Describe(trade.at("receivedProducts"))));
    }
    return trades;
}
