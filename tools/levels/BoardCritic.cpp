/*
 * Scores a level against its recipe by playing it out on a model and measuring how its boats lie.
 * A level that this play cannot clear, or that needs slides its recipe did not ask for, gets no
 * critique at all. Otherwise playthrough and layout feed two sums: faults, counted singly, and
 * blemishes, weighted by how far the level strays from what is wanted.
 */
#include "levels/BoardCritic.h"

#include <algorithm>
#include <array>

#include "levels/BoardModel.h"

using Move = BoardModel::Move;

namespace {

/// Of a hundred boats, how many should be 2, 3 and 4 long.
constexpr std::array c_LengthMix{46, 35, 19};
constexpr int c_LeastBoatsAtBarrier = 2;
constexpr int c_FirstWaveForKeys = 2;
constexpr int c_MostSlides = 2;
constexpr int c_LeastCoverPercent = 64;

/// How a board empties in waves: all the boats that can leave do so, and when none can, the first that can slides.
struct Clearing {
    int firstWave = 0;  ///< Boats.
    int waves = 0;
    int narrowWaves = 0;  ///< Those before the last few boats that leave the player no choice.
    int slides = 0;
    int earlyKeys = 0;

    static std::optional<Clearing> Of(BoardModel board) {
        constexpr int c_LastFewBoats = 3;
        const int keys = board.KeysLeft();
        Clearing clearing;
        std::vector<int> boats;
        while (board.BoatsLeft() > 0) {
            board.ListBoats(Move::Leave, boats);
            if (boats.empty()) {
                board.ListBoats(Move::Slide, boats);
                // The third slide gives the board up, as does a board where nothing can move. The
                // limit also ends a run in which boats would slide without any leaving.
                if (boats.empty() || ++clearing.slides > c_MostSlides) return std::nullopt;
                board.Tap(boats.front());
                continue;
            }
            if (++clearing.waves == 1) clearing.firstWave = static_cast<int>(boats.size());
            // A lone boat counts with 4 or more left on the board, but not with 3.
            clearing.narrowWaves += boats.size() == 1 && board.BoatsLeft() > c_LastFewBoats;
            for (const int boat : boats) {
                // A boat fresh from a dispenser may have come in its way.
                if (board.MoveOf(boat) == Move::Leave) board.Tap(boat);
            }
            // Taken after the first wave alone, so it holds the keys gone by then.
            if (clearing.waves < c_FirstWaveForKeys) clearing.earlyKeys = keys - board.KeysLeft();
        }
        return clearing;
    }
};

int IdleElements(const LevelFile& level) {
    int idle = 0;
    for (const LevelFile::Barrier& barrier : level.barriers) {
        const auto heldUp = std::ranges::count_if(level.boats, [&](const LevelFile::Boat& boat) {
            return Overlap(LaneAhead(boat.Area(), boat.facing, level.size), barrier.Area());
        });
        // A barrier that holds up no boat adds 2, one that holds up a single boat adds 1, and two
        // or more add nothing.
        idle += std::max<int>(0, c_LeastBoatsAtBarrier - heldUp);
    }
    for (const LevelFile::Dispenser& dispenser : level.dispensers) {
        const Footprint door = dispenser.Exit(1);
        idle += std::ranges::none_of(level.boats, [&](const auto& boat) { return Overlap(boat.Area(), door); });
    }
    return idle;
}

/// In hundredths of a boat.
int Unevenness(const LevelFile& level) {
    std::array<int, 4> facings{};
    std::array<int, c_LengthMix.size()> lengths{};
    for (const LevelFile::Boat& boat : level.boats) {
        ++facings[static_cast<int>(boat.facing)];
        ++lengths[boat.length - LevelFile::c_ShortestBoat];
    }
    const int boats = static_cast<int>(level.boats.size());
    int unevenness = 0;
    // Scaled by 100 to stay in whole numbers: 8 boats split 3, 2, 2 and 1 over the facings add 100
    // + 0 + 0 + 100 = 200.
    for (const int count : facings) unevenness += std::abs(100 * count - 25 * boats);
    for (std::size_t i = 0; i < lengths.size(); ++i) unevenness += std::abs(100 * lengths[i] - c_LengthMix[i] * boats);
    return unevenness;
}

/// Gaps read best when they are small and inside: one on the rim spoils the outline, and several together make a hole.
int Raggedness(const LevelFile& level, const Moorings& moorings) {
    Moorings gaps = moorings;
    // What the boats leave uncovered stays in the copy, while the rim is still that of the full
    // moorings.
    for (const LevelFile::Boat& boat : level.boats) gaps.Remove(boat.Area());
    return gaps.CountOnRim(moorings) + gaps.CountNeighbours();
}

}  // namespace

std::optional<Critique> Critique::Of(const LevelFile& level, const Recipe& recipe, const Moorings& moorings) {
    const std::optional<Clearing> clearing = Clearing::Of(BoardModel(level));
    if (!clearing || (clearing->slides > 0 && !recipe.elements.knot)) return std::nullopt;

    int covered = 0;
    for (const LevelFile::Boat& boat : level.boats) covered += boat.length;
    const int wanted = moorings.Count() * recipe.fillPercent / 100;
    const int openCells = level.size.x * level.size.y - static_cast<int>(level.locked.size());
    const bool isSparse = 100 * covered < c_LeastCoverPercent * openCells;
    // The length mix averages about 2.7 cells a boat, hence 3 boats to 8 cells. With 80 cells
    // wanted that is 30 boats, a first wave of 7 and 8 waves in all.
    const int boats = wanted * 3 / 8;
    const int wantedFirstWave = 2 + boats / 6;
    const int wantedWaves = 2 + boats / 5;

    return Critique{
        .faults =
            isSparse + IdleElements(level) + clearing->earlyKeys + (recipe.elements.knot && clearing->slides == 0),
        .blemishes = 100 * std::abs(covered - wanted) + Unevenness(level) * 3 / 4 + 35 * Raggedness(level, moorings) +
                     70 * std::abs(clearing->firstWave - wantedFirstWave) +
                     40 * std::abs(clearing->waves - wantedWaves) + 60 * clearing->narrowWaves};
}

// Areas that only touch do not overlap: x from 0 to 2 and from 2 to 4 gives low 2 and high 2. An
// empty area overlaps nothing.
bool Overlap(const Footprint& a, const Footprint& b) {
    const Int2 low = glm::max(a.at, b.at);
    const Int2 high = glm::min(a.at + a.size, b.at + b.size);
    return low.x < high.x && low.y < high.y;
}

// The lane is as broad as the area and runs from its front to the board's edge. On a board 6 wide,
// an area at x 1 with length 2 gets x 3 to 6 ahead of it, or x 0 to 1 when it faces the other way.
// At the edge the lane is empty.
Footprint LaneAhead(const Footprint& area, Facing facing, Int2 boardSize) {
    const Int2 step = StepOf(facing);
    const int axis = step.x == 0 ? 1 : 0;
    Footprint lane = area;
    lane.at[axis] = step[axis] > 0 ? area.at[axis] + area.size[axis] : 0;
    lane.size[axis] = step[axis] > 0 ? boardSize[axis] - lane.at[axis] : area.at[axis];
    return lane;
}
