#include "drive/Storm.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "puzzle/quay/Container.h"
#include "puzzle/quay/Item.h"
#include "puzzle/quay/Station.h"
#include "scenes/harbour/LevelFile.h"

namespace {

constexpr const char* c_AdModeNames[] = {"ready", "none", "failing"};
constexpr float c_FrameRates[] = {240, 120, 75, 60, 30, 15, 8, 3};
constexpr double c_Pauses[] = {0, 0, 0.05, 0.2, 0.5, 1, 2, 4};
constexpr Vec2 c_ScreenSize{540, 960};  ///< The drive tool's.
constexpr int c_CommandsBetweenWaysBack = 60;
constexpr int c_MostAnswersOnTheWayBack = 16;

// The prices and gifts of the shipped scene, in coins.
constexpr int c_ReviveCost = 200;
constexpr int c_PickerPrice = 150;
constexpr int c_MagnetPrice = 120;
constexpr int c_FisherGift = 20;
constexpr int c_WinMultiplier = 3;

/// What a patient player presses to get past whatever is on the screen, in order of preference.
constexpr const char* c_Answers[] = {"ad-close", "boss-accept", "claim",          "next", "retry",    "revive-coins",
                                     "cancel",   "close",       "settings-close", "ok",   "tab-home", "start"};

class StormFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A level of the shipped campaign, as far as the storm needs it.
struct ShippedLevel {
    int reward = 0;
    std::set<std::string> board;  ///< The ids of the boats that begin on the board.
    std::vector<std::string> solution;
};

std::vector<ShippedLevel> ReadCampaign() {
    std::vector<ShippedLevel> levels;
    const Json table = ParseJsonObject(Resources::Read("levels/table.json"));
    for (const Json& chapter : table.at("chapters")) {
        for (const Json& entry : chapter.at("levels")) {
            const LevelFile file = LevelFile::Read("levels/" + entry.at("file").get<std::string>());
            ShippedLevel& level = levels.emplace_back();
            level.reward = entry.at("reward").get<int>();
            for (const LevelFile::Boat& boat : file.boats) level.board.insert(boat.id);
            level.solution = file.solution;
        }
    }
    return levels;
}

/// The coin changes that one command may bring: a win, a multiplied win, a revive, a purchase, the fisher's gift.
std::set<int> CoinSteps(const std::vector<ShippedLevel>& levels) {
    std::set<int> steps = {-c_ReviveCost, -c_PickerPrice, -c_MagnetPrice, c_FisherGift};
    for (const ShippedLevel& level : levels) {
        steps.insert(level.reward);
        steps.insert(level.reward * (c_WinMultiplier - 1));
    }
    return steps;
}

class Storm {
public:
    explicit Storm(const StormOptions& options)
        : m_Options(options), m_Random(options.seed), m_Levels(ReadCampaign()), m_CoinSteps(CoinSteps(m_Levels)) {
        m_Ads = options.ads.value_or(static_cast<AdMode>(m_Random() % 3));
        m_FrameRate = c_FrameRates[m_Random() % std::size(c_FrameRates)];
        m_FirstLevel = 1 + static_cast<int>(m_Random() % m_Levels.size());
        m_Report.script = fmt::format("# {} --seed {} --ads {} --fps {} --level {}\n", options.driveTool, options.seed,
                                      c_AdModeNames[static_cast<int>(m_Ads)], m_FrameRate, m_FirstLevel);
        m_ErrorsBefore = Log::ErrorCount();
        m_Driver.emplace(Driver::Options{
            .scene = {.adMode = m_Ads}, .level = m_FirstLevel, .seed = options.seed, .framesPerSecond = m_FrameRate});
        m_Seen = m_Driver->State();
        m_StoredLevel = StoredLevel();
    }

    StormReport Run() {
        try {
            while (m_Report.gameSeconds < m_Options.gameSeconds) {
                Act();
                if (++m_SinceWayBack >= c_CommandsBetweenWaysBack) FindWayBackToPlay();
            }
            FindWayBackToPlay();
        } catch (const StormFailure& failure) {
            m_Report.failure = failure.what();
        }
        m_Report.level = m_Seen.level;
        m_Report.coins = m_Seen.coins;
        return m_Report;
    }

private:
    // Choosing what to do.

    void Act() {
        const GameView view = m_Seen;
        if (Has(view.buttons, "ad-close")) return WatchOrCloseVideo();
        FollowOrForget(view);
        const auto roll = m_Random() % 200;
        if (!m_Plan.empty() && roll < 150) {
            // The solution's taps are each made after everything has come to rest, though not always.
            Run(fmt::format("tap-boat {}", m_Plan.front()));
            m_Plan.pop_front();
            if (!Chance(8)) Run("settle");
        } else if (roll < 160 && !view.board.empty()) {
            Run(fmt::format("tap-boat {}", Pick(view.board).id));
        } else if (roll < 172 && !view.buttons.empty()) {
            PressSomething(Pick(view.buttons));
        } else if (roll < 178) {
            Run(fmt::format("tap {} {}", m_Random() % static_cast<unsigned>(c_ScreenSize.x),
                            m_Random() % static_cast<unsigned>(c_ScreenSize.y)));
        } else if (roll < 188) {
            Run(fmt::format("wait {}", c_Pauses[m_Random() % std::size(c_Pauses)]));
        } else if (roll < 192) {
            Run("settle");
        } else if (roll < 195) {
            Run("focus off");
            Run(fmt::format("wait {}", c_Pauses[m_Random() % std::size(c_Pauses)]));
            Run("focus on");
        } else if (roll < 197) {
            Relaunch();
        } else {
            m_FrameRate = c_FrameRates[m_Random() % std::size(c_FrameRates)];
            Run(fmt::format("fps {}", m_FrameRate));
        }
    }

    /// Begins a level's solution when its board lies untouched before the player, once an attempt, and forgets it
    /// when the attempt is over.
    void FollowOrForget(const GameView& view) {
        const std::pair attempt{view.level, view.attempt};
        if (attempt == m_PlannedAttempt) return;
        m_Plan.clear();
        if (view.state != "Started" || !GameView::IsAtRest()) return;
        const ShippedLevel& level = LevelOf(view.level);
        std::set<std::string> board;
        for (const GameView::Boat& boat : view.board) board.insert(boat.id);
        const bool isUntouched = board == level.board && std::ranges::none_of(view.slots, [](const auto& slot) {
                                     return slot.boat.has_value();
                                 });
        if (!isUntouched) return;
        m_Plan.assign(level.solution.begin(), level.solution.end());
        m_PlannedAttempt = attempt;
    }

    void PressSomething(std::string name) {
        Run(fmt::format("press {}", name));
        if (Chance(6)) {
            Run("wait 0.05");
            Run(fmt::format("press {}", name));
        }
    }

    void WatchOrCloseVideo() {
        if (Chance(3)) {
            Run(fmt::format("wait {}", c_Pauses[m_Random() % 4]));
        } else {
            Run("wait 3.2");
        }
        Run("press ad-close");
    }

    void Relaunch() {
        const GameView before = m_Seen;
        Run("relaunch");
        ++m_Report.relaunches;
        m_PlannedAttempt = {0, -1};  // The level begins afresh.
        const GameView after = m_Seen;
        // A declined or skipped boss moves the level on without a save, so the level is the stored one.
        Require(after.level == m_StoredLevel + 1 && after.coins == before.coins,
                "the relaunch found level {} and {} coins after level {} and {} coins, with level {} stored",
                after.level, after.coins, before.level, before.coins, m_StoredLevel + 1);
        for (const auto& [name, count] : after.powerUps) {
            const auto earlier = before.powerUps.find(name);
            if (earlier == before.powerUps.end()) continue;
            Require(earlier->second == count, "the relaunch found {} {} after {}", count, name, earlier->second);
        }
    }

    /// Presses what is on the screen, as a patient player would, until a level is in plain play.
    void FindWayBackToPlay() {
        m_SinceWayBack = 0;
        for (int answers = 0; answers < c_MostAnswersOnTheWayBack; ++answers) {
            Run("wait 2");
            const auto answer =
                std::ranges::find_if(c_Answers, [&](const char* name) { return Has(m_Seen.buttons, name); });
            if (answer != std::end(c_Answers)) {
                if (*answer == std::string_view("ad-close")) Run("wait 3.2");
                Run(fmt::format("press {}", *answer));
                continue;
            }
            if (m_Seen.state == "Started" && Has(m_Seen.buttons, "restart") && GameView::IsAtRest()) return;
            // A power-up's guide shows nothing but the power-up until it is tapped.
            for (const char* guided : {"boat_picker", "passenger_magnet"}) {
                if (!Has(m_Seen.buttons, "restart") && Has(m_Seen.buttons, guided)) {
                    Run(fmt::format("press {}", guided));
                    break;
                }
            }
            // The water at the left edge, which cancels an armed boat picker.
            Run(fmt::format("tap {} {}", c_ScreenSize.x * 0.02, c_ScreenSize.y * 0.4));
        }
        Fail(fmt::format("no way back to play: the state is {} and the buttons are [{}]", m_Seen.state,
                         fmt::join(m_Seen.buttons, ", ")));
    }

    // Running a command, and checking what it did.

    void Run(const std::string& line) {
        const double timeBefore = m_Seen.time;
        const std::string answer = RunCommand(*m_Driver, line);
        m_Report.script += line + '\n';
        ++m_Report.commands;
        GameView view = m_Driver->State();
        m_Report.gameSeconds += std::max(0.0, view.time - (line == "relaunch" ? 0.0 : timeBefore));
        Check(line, answer, view);
        m_Seen = std::move(view);
    }

    void Check(const std::string& line, const std::string& answer, const GameView& view) {
        Require(view.errors == m_ErrorsBefore, "an error was logged after \"{}\"", line);
        if (line.starts_with("settle")) Require(answer.find("\"ok\":true") != std::string::npos, "it never settled");

        const int coinChange = view.coins - m_Seen.coins;
        Require(coinChange == 0 || view.coins == INT_MAX || IsCoinChange(coinChange), "the coins went from {} to {}",
                m_Seen.coins, view.coins);
        for (const auto& [name, count] : view.powerUps) {
            const auto before = m_Seen.powerUps.find(name);
            if (before == m_Seen.powerUps.end()) continue;
            const int change = count - before->second;
            Require(std::abs(change) <= 1 || (before->second == -1 && count > 0), "{} went from {} to {}", name,
                    before->second, count);
        }

        // The level moves on by one at a win or a skip, and the save catches up at the next win.
        Require(line == "relaunch" || view.level == m_Seen.level || view.level == m_Seen.level + 1,
                "the level went from {} to {}", m_Seen.level, view.level);
        if (view.level > m_Seen.level && line != "relaunch") ++m_Report.wins;
        const int stored = StoredLevel();
        Require(stored >= m_StoredLevel && stored <= view.level - 1,
                "the stored level went from {} to {}, with level {} being played", m_StoredLevel + 1, stored + 1,
                view.level);
        m_StoredLevel = stored;
        m_Report.highestLevel = std::max(m_Report.highestLevel, view.level);

        if (GameView::IsAtRest()) CheckPassengers();
    }

    bool IsCoinChange(int change) const {
        if (m_CoinSteps.contains(change)) return true;
        return std::ranges::any_of(m_CoinSteps, [&](int step) { return m_CoinSteps.contains(change - step); });
    }

    /// Every passenger is aboard exactly one boat or waits in exactly one queue, and no boat holds more than its seats.
    void CheckPassengers() const {
        const World& world = m_Driver->GetWorld();
        std::map<const Item*, int> places;
        for (const Ref<Container>& boat : world.FindAll<Container>(Search::IncludeInactive)) {
            if (!boat->Object().IsActiveInScene()) continue;
            // The ferry of the extra-passengers offer stows a load for every colour, more than it has seats.
            Require(boat->m_Color == ItemColor::extraPassengers || boat->GetCount() <= boat->GetLimit(),
                    "boat {} holds {} in {} seats", boat->Object().Name(), boat->GetCount(), boat->GetLimit());
            for (const Ref<Item>& passenger : boat->GetItems()) ++places[&*passenger];
        }
        for (const Ref<Station>& queue : world.FindAll<Station>(Search::IncludeInactive)) {
            for (const Ref<Item>& passenger : queue->GetItems()) ++places[&*passenger];
        }
        for (const auto& [passenger, count] : places) Require(count == 1, "a passenger is in two places at once");
        for (const Ref<Item>& passenger : world.FindAll<Item>()) {
            Require(places.contains(&*passenger), "a passenger is aboard nothing and waits nowhere");
        }
    }

    int StoredLevel() const {
        const std::filesystem::path file = m_Driver->DataFolder() / "GameData.es3";
        if (!std::filesystem::exists(file)) return m_StoredLevel;
        return ParseJsonObject(Files::Read(file)).value("level", 0);
    }

    // Small helpers.

    const ShippedLevel& LevelOf(int number) const {
        constexpr int c_LoopStart = 20;
        const int count = static_cast<int>(m_Levels.size());
        int index = number - 1;
        if (index >= count) index = c_LoopStart + (index - count) % (count - c_LoopStart);
        return m_Levels[std::clamp(index, 0, count - 1)];
    }

    /// The failure's text is made only when it is not met.
    template <class... Args>
    void Require(bool isMet, fmt::format_string<Args...> failure, Args&&... args) const {
        if (!isMet) Fail(fmt::format(failure, std::forward<Args>(args)...));
    }
    [[noreturn]] void Fail(const std::string& failure) const {
        throw StormFailure(fmt::format("seed {}: {}", m_Options.seed, failure));
    }

    bool Chance(unsigned oneIn) { return m_Random() % oneIn == 0; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[m_Random() % items.size()];
    }
    static bool Has(const std::vector<std::string>& names, std::string_view name) {
        return std::ranges::find(names, name) != names.end();
    }

    const StormOptions m_Options;
    std::mt19937_64 m_Random;
    const std::vector<ShippedLevel> m_Levels;
    const std::set<int> m_CoinSteps;
    AdMode m_Ads = AdMode::Ready;
    float m_FrameRate = 75;
    int m_FirstLevel = 1;
    int m_ErrorsBefore = 0;
    std::optional<Driver> m_Driver;
    GameView m_Seen;
    int m_StoredLevel = 0;
    std::deque<std::string> m_Plan;               ///< What is left of the solution being followed.
    std::pair<int, int> m_PlannedAttempt{0, -1};  ///< The level and attempt of the solution last begun.
    int m_SinceWayBack = 0;
    StormReport m_Report;
};

}  // namespace

StormReport RunStorm(const StormOptions& options) { return Storm(options).Run(); }
