#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "levels/GameModel.h"

/// Model players, by which levels are graded. None of them taps a covered boat.
///
/// The careless one taps a random boat that can leave, else a random one that can slide. It never looks at the quay,
/// so one sample of its games serves for every way of colouring a board.
class CarelessGames {
public:
    CarelessGames(const LevelFile& level, int count, Random& random);

    /// The share of the games in which the boats came to block each other for good.
    double JamShare() const { return 1 - static_cast<double>(m_Departures.size()) / m_Count; }
    /// `level` has the same board, with any colours, passengers and slots.
    double WinShare(const LevelFile& level) const;

private:
    int m_Count;
    std::vector<std::vector<int>> m_Departures;  ///< Of each game that cleared the board, the boats as they left.
};

/// The boats that can leave without losing the level, those that leave the quay in the best shape first.
std::vector<int> SafeDepartures(const GameModel& game, Random& random);

/// The careful player takes the first of those, else a random slide. It looks no further ahead.
double CarefulWinShare(const LevelFile& level, int games, Random& random);

/// The restless player taps any boat that can move. The game offers no way out of a jam but a restart or a power-up,
/// so a kind board seldom jams even for this one.
double RestlessJamShare(const LevelFile& level, int games, Random& random);

/// How the players fare on a level. The same level always gets the same grade.
struct Grade {
    double carelessWins = 0;
    double carefulWins = 0;
    double restlessJams = 0;

    static Grade Of(const LevelFile& level);
};
