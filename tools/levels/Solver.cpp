/*
 * Finds taps that win a level, and checks a given list of them. Solve replays the tutorial's
 * steps, lets Search try taps depth first from there, up to twice with different rules for slides,
 * and then drops the taps that the solution can do without. FaultOfSolution replays a list from
 * the start and names the first rule it breaks, which is also how each shortened list is judged.
 * Boats are handled by their index in AllBoats and turn back into ids only in the result.
 */
#include "levels/Solver.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

#include "levels/Players.h"
#include "scenes/harbour/HarbourLayout.h"

using Verdict = SolverResult::Verdict;

namespace {

// Goes by the longest queue there has been, so one that has shrunk since still counts. A queue of
// exactly c_QueueCapacity fits.
bool HasOverfilledAQueue(const GameModel& game) {
    return game.Quay().LongestQueueSoFar() > HarbourLayout::c_QueueCapacity;
}

/// One past the last for an id that no boat has.
int NumberOf(const LevelFile& level, const std::string& id) {
    const auto boats = level.AllBoats();
    return static_cast<int>(std::ranges::find(boats, id, &LevelFile::Boat::id) - boats.begin());
}

std::optional<std::string> FaultOfTap(const GameModel& game, int boat) {
    if (game.IsLost()) return "the level is already lost";
    // An unknown id arrives as BoatCount, which has to be caught before IsOnBoard is asked about
    // it.
    if (boat == game.Board().BoatCount() || !game.Board().IsOnBoard(boat)) return "no such boat is on the board";
    if (game.Board().IsCovered(boat)) return "the boat is covered";
    return std::nullopt;
}

/// Depth first, trying the careful player's choices first. Boats only go forward, so no state comes round again.
class Search {
public:
    // AsLastResort offers slides only where there is no safe departure. Freely offers them in each
    // state, after the departures.
    enum class Slides { AsLastResort, Freely };

    Search(Slides slides, int mostStates) : m_Slides(slides), m_MostStates(mostStates) {}

    const std::vector<int>& Taps() const { return m_Taps; }

    // Impossible sends the search back to try the next choice, while Solved and GaveUp end it at
    // once.
    Verdict From(const GameModel& game) {
        if (game.IsLost() || HasOverfilledAQueue(game)) return Verdict::Impossible;
        // A win with a key left does not count, as FaultOfSolution would refuse it.
        if (game.IsWon() && game.Board().KeysLeft() == 0) return Verdict::Solved;
        if (std::ssize(m_Seen) >= m_MostStates) return Verdict::GaveUp;
        // A state seen before has already been searched in vain, since a success would have ended
        // the search.
        if (!m_Seen.insert(game.Board().Fingerprint() + game.Quay().Fingerprint()).second) return Verdict::Impossible;

        for (const int boat : Choices(game)) {
            // Each choice is played on a copy, so stepping back only has to take the tap off
            // m_Taps.
            GameModel next = game;
            next.Tap(boat);
            m_Taps.push_back(boat);
            // Returning before the pop leaves the winning path in m_Taps.
            if (const Verdict verdict = From(next); verdict != Verdict::Impossible) return verdict;
            m_Taps.pop_back();
        }
        return Verdict::Impossible;
    }

private:
    std::vector<int> Choices(const GameModel& game) {
        std::vector<int> choices = SafeDepartures(game, m_Random);
        if (choices.empty() || m_Slides == Slides::Freely) {
            std::vector<int> sliders;
            game.Board().ListBoats(BoardModel::Move::Slide, sliders);
            choices.insert(choices.end(), sliders.begin(), sliders.end());
        }
        return choices;
    }

    Slides m_Slides;
    int m_MostStates;
    // A fixed seed, so that the search does not vary from run to run.
    Random m_Random{0};
    std::unordered_set<std::string> m_Seen;
    std::vector<int> m_Taps;
};

// Going from the last tap to the first keeps the indices still to come valid after an erase. Each
// trial replays the whole game, and a tap that is kept is not tried again.
void DropNeedlessTaps(const LevelFile& level, std::vector<std::string>& taps) {
    for (auto i = std::ssize(taps) - 1; i >= 0; --i) {
        std::vector<std::string> shorter = taps;
        shorter.erase(shorter.begin() + i);
        if (!FaultOfSolution(level, shorter)) taps = std::move(shorter);
    }
}

}  // namespace

SolverResult Solve(const LevelFile& level, int mostStates) {
    GameModel game(level);
    SolverResult result;
    for (const LevelFile::TutorialStep& step : level.tutorial) {
        if (FaultOfTap(game, NumberOf(level, step.tap))) return {Verdict::Impossible};
        game.Tap(NumberOf(level, step.tap));
        result.taps.push_back(step.tap);
    }

    // Free slides multiply the states and are seldom needed, so the first search does without them.
    for (const auto slides : {Search::Slides::AsLastResort, Search::Slides::Freely}) {
        // A new search has the whole budget and an empty m_Seen. It must not inherit the old one,
        // because states that failed without free slides may succeed with them.
        Search search(slides, mostStates);
        result.verdict = search.From(game);
        if (result.verdict != Verdict::Solved) continue;
        const auto boats = level.AllBoats();
        for (const int boat : search.Taps()) result.taps.push_back(boats[boat]->id);
        DropNeedlessTaps(level, result.taps);
        return result;
    }
    // The verdict of the second search, without the tutorial's taps.
    return {result.verdict};
}

std::optional<std::string> FaultOfSolution(const LevelFile& level, const std::vector<std::string>& taps) {
    GameModel game(level);
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const auto atTap = [&](std::string_view fault) {
            return fmt::format("tap {} (\"{}\"): {}", i + 1, taps[i], fault);
        };
        if (i < level.tutorial.size() && taps[i] != level.tutorial[i].tap)
            return atTap("the tutorial asks for another");
        const int boat = NumberOf(level, taps[i]);
        if (const auto fault = FaultOfTap(game, boat)) return atTap(*fault);
        game.Tap(boat);
        // Tested after each tap so that the message can name the one that did it.
        if (HasOverfilledAQueue(game)) return atTap("a queue outgrows its mat");
    }
    if (!game.IsWon()) return "the taps do not win";
    if (game.Board().KeysLeft() > 0) return "a key is never fired";
    return std::nullopt;
}
