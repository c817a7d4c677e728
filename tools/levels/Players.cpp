/*
 * Lets simulated players play a level many times and reports shares of those games. The careless
 * player's work is split: the constructor plays the board alone and records the order in which
 * boats leave, and `WinShare` replays those orders against a quay. The careful player needs board
 * and quay together, and the restless one only the board. `Grade::Of` runs all three on one random
 * generator.
 */
#include "levels/Players.h"

#include <algorithm>

#include "levels/Shuffle.h"

using Move = BoardModel::Move;

namespace {

constexpr int c_CarelessGamesForGrade = 10'000;
constexpr int c_OtherGamesForGrade = 300;

}  // namespace

CarelessGames::CarelessGames(const LevelFile& level, int count, Random& random) : m_Count(count) {
    const BoardModel start(level);
    std::vector<int> choices;
    for (int game = 0; game < count; ++game) {
        BoardModel board = start;
        std::vector<int> departures;
        for (;;) {
            board.ListBoats(Move::Leave, choices);
            if (choices.empty()) board.ListBoats(Move::Slide, choices);
            if (choices.empty()) break;
            const int boat = random.Pick(choices);
            if (board.Tap(boat) == Move::Leave) departures.push_back(boat);
        }
        // A jammed game is not recorded, but it stays in `m_Count` and so counts as a loss in
        // `WinShare`.
        if (board.BoatsLeft() == 0) m_Departures.push_back(std::move(departures));
    }
}

double CarelessGames::WinShare(const LevelFile& level) const {
    const std::vector<Cargo> cargoes = Cargo::AllOf(level);
    const QuayModel start(level);
    const auto wins = std::ranges::count_if(m_Departures, [&](const std::vector<int>& departures) {
        QuayModel quay = start;
        for (const int boat : departures) {
            quay.Dock(cargoes[boat]);
            // One blocked moment loses the game, whatever would have docked later.
            if (quay.IsBlocked()) return false;
        }
        return true;
    });
    // Of 100 games, if 80 cleared the board and 60 of those never blocked the quay, the share is
    // 0.6. The count must not be zero.
    return static_cast<double>(wins) / m_Count;
}

std::vector<int> SafeDepartures(const GameModel& game, Random& random) {
    std::vector<int> boats;
    game.Board().ListBoats(Move::Leave, boats);
    // Together with the stable sort below, this leaves boats of equal strain in random order.
    Shuffle(boats, random);

    std::vector<std::pair<int, int>> strains(game.Board().BoatCount());
    // The test also fills in `strains`, which is indexed by boat, so the sort has to come after
    // it. Fewer taken slots come first, then fewer free seats: {1, 4} goes before {2, 0}.
    std::erase_if(boats, [&](int boat) {
        const QuayModel quay = game.QuayAfter(boat);
        strains[boat] = {quay.TakenSlots(), quay.FreeSeats()};
        return quay.IsBlocked();
    });
    std::ranges::stable_sort(boats, {}, [&strains](int boat) { return strains[boat]; });
    return boats;
}

double CarefulWinShare(const LevelFile& level, int games, Random& random) {
    const GameModel start(level);
    int wins = 0;
    for (int i = 0; i < games; ++i) {
        GameModel game = start;
        for (;;) {
            std::vector<int> choices = SafeDepartures(game, random);
            // Slides are tried only when no boat can leave without blocking the quay. If there are
            // none either, the game ends here and is not won, even though a losing departure may
            // remain.
            if (choices.empty()) {
                game.Board().ListBoats(Move::Slide, choices);
                Shuffle(choices, random);
            }
            if (choices.empty()) break;
            game.Tap(choices.front());
        }
        wins += game.IsWon();
    }
    return static_cast<double>(wins) / games;
}

double RestlessJamShare(const LevelFile& level, int games, Random& random) {
    const BoardModel start(level);
    std::vector<int> choices, sliders;
    int jams = 0;
    for (int game = 0; game < games; ++game) {
        BoardModel board = start;
        for (;;) {
            board.ListBoats(Move::Leave, choices);
            board.ListBoats(Move::Slide, sliders);
            choices.insert(choices.end(), sliders.begin(), sliders.end());
            if (choices.empty()) break;
            board.Tap(random.Pick(choices));
        }
        jams += board.BoatsLeft() > 0;
    }
    return static_cast<double>(jams) / games;
}

Grade Grade::Of(const LevelFile& level) {
    // The fixed seed makes grades repeatable. The three players draw from it in the order written,
    // so changing that order or a number of games also changes the results of those after it.
    Random random(0);
    return {.carelessWins = CarelessGames(level, c_CarelessGamesForGrade, random).WinShare(level),
            .carefulWins = CarefulWinShare(level, c_OtherGamesForGrade, random),
            .restlessJams = RestlessJamShare(level, c_OtherGamesForGrade, random)};
}
