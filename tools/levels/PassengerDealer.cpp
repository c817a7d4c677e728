#include "levels/PassengerDealer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "levels/BoardDealer.h"
#include "levels/Shuffle.h"

namespace {

/// The game shuffles the colours at every start, so these only have to be easy to read in a file.
constexpr std::array c_Colors{ItemColor::red,  ItemColor::blue,   ItemColor::yellow, ItemColor::green,
                              ItemColor::pink, ItemColor::purple, ItemColor::orange};
constexpr int c_TidyingSwaps = 4000;
constexpr int c_TuningSwaps = 1500;
constexpr ItemColor c_EmptyBench = ItemColor::NA;

/// Passengers are dealt in pairs, a pair to a bench: that reads at a glance where single ones would be noise.
struct Seating {
    ItemColor color = ItemColor::colorless;
    std::vector<ItemColor> benches;

    int Count(ItemColor pair) const { return static_cast<int>(std::ranges::count(benches, pair)); }

    /// Each colour in one run.
    std::vector<ItemColor> Passengers() const {
        std::vector<ItemColor> passengers;
        for (const ItemColor pair : benches) {
            if (pair == c_EmptyBench || std::ranges::count(passengers, pair) > 0) continue;
            passengers.insert(passengers.end(), Count(pair) * LevelFile::c_SeatsPerCell, pair);
        }
        return passengers;
    }

    /// A tidy boat is at least half full, and carries two colours at most (three if it is long), mostly not its own.
    int Untidiness() const {
        const int length = static_cast<int>(benches.size());
        const auto colors = std::ranges::count_if(c_Colors, [this](ItemColor pair) { return Count(pair) > 0; });
        const int mostEmpty = color == ItemColor::colorless ? 0 : length / 2;
        const int mostColors = length == LevelFile::c_LongestBoat ? 3 : 2;
        return std::max(0, Count(c_EmptyBench) - mostEmpty) + std::max<int>(0, colors - mostColors) +
               std::max(0, Count(color) + Count(c_EmptyBench) - (length + 1) / 2);
    }
};

class PassengerDealer {
public:
    PassengerDealer(LevelFile& level, const Recipe& recipe, Random& random)
        : m_Level(level), m_Boats(BoatsOf(level)), m_Recipe(recipe), m_Random(random) {}

    bool Deal(const CarelessGames& games) {
        PaintBoats();
        SeatPairs();
        for (int i = 0; i < c_TidyingSwaps; ++i) SwapIf([] { return true; });
        if (Untidiness() > 0) return false;

        const auto miss = [&] {
            WriteToLevel();
            return std::abs(games.WinShare(m_Level) - m_Recipe.carelessWins);
        };
        const double closeEnough = std::min(0.01, m_Recipe.carelessWins / 8);
        double best = miss();
        for (int i = 0; i < c_TuningSwaps && best > closeEnough; ++i) {
            SwapIf([&] {
                const double now = miss();
                if (now > best) return false;
                best = now;
                return true;
            });
        }
        WriteToLevel();
        return best <= closeEnough;
    }

private:
    void PaintBoats() {
        std::vector<ItemColor> colors(m_Recipe.elements.colorless, ItemColor::colorless);
        for (int i = 0; colors.size() < m_Boats.size(); ++i) colors.push_back(c_Colors.at(i % m_Recipe.colors));
        // A colourless boat is a welcome sight, and would be wasted out of sight.
        const auto hidesColorless = [&] {
            for (std::size_t i = 0; i < colors.size(); ++i) {
                if (colors[i] == ItemColor::colorless && (m_Boats[i]->hidden || i >= m_Level.boats.size())) return true;
            }
            return false;
        };
        do Shuffle(colors, m_Random);
        while (hidesColorless());
        for (std::size_t i = 0; i < colors.size(); ++i) m_Seatings.push_back({colors[i]});
    }

    void SeatPairs() {
        std::vector<ItemColor> pairs;
        int benches = 0;
        for (std::size_t i = 0; i < m_Boats.size(); ++i) {
            benches += m_Boats[i]->length;
            const ItemColor color = m_Seatings[i].color;
            if (color != ItemColor::colorless) pairs.insert(pairs.end(), m_Boats[i]->length, color);
        }
        Shuffle(pairs, m_Random);
        const auto takePairs = [&pairs](int count) {
            std::vector<ItemColor> taken(pairs.end() - count, pairs.end());
            pairs.resize(pairs.size() - count);
            return taken;
        };
        m_Level.waiting = Seating{.benches = takePairs(m_Recipe.elements.waitingPairs)}.Passengers();
        pairs.resize(benches, c_EmptyBench);
        Shuffle(pairs, m_Random);
        for (std::size_t i = 0; i < m_Boats.size(); ++i) m_Seatings[i].benches = takePairs(m_Boats[i]->length);
    }

    int Untidiness() const {
        int untidiness = 0;
        for (const Seating& seating : m_Seatings) untidiness += seating.Untidiness();
        return untidiness;
    }

    /// Swaps two pairs, or the colours of two boats of one length. It keeps a swap that is no less tidy and is good.
    template <class Test>
    void SwapIf(Test isGood) {
        Seating& a = m_Random.Pick(m_Seatings);
        Seating& b = m_Random.Pick(m_Seatings);
        const bool swapsHulls = a.benches.size() == b.benches.size() && a.color != ItemColor::colorless &&
                                b.color != ItemColor::colorless && m_Random.Range(0, 2) == 0;
        ItemColor& first = swapsHulls ? a.color : m_Random.Pick(a.benches);
        ItemColor& second = swapsHulls ? b.color : m_Random.Pick(b.benches);
        if (&a == &b || first == second) return;

        const int untidiness = a.Untidiness() + b.Untidiness();
        std::swap(first, second);
        if (a.Untidiness() + b.Untidiness() > untidiness || !isGood()) std::swap(first, second);
    }

    void WriteToLevel() {
        for (std::size_t i = 0; i < m_Boats.size(); ++i) {
            m_Boats[i]->color = m_Seatings[i].color;
            m_Boats[i]->passengers = m_Seatings[i].Passengers();
        }
    }

    LevelFile& m_Level;
    std::vector<LevelFile::Boat*> m_Boats;
    const Recipe& m_Recipe;
    Random& m_Random;
    std::vector<Seating> m_Seatings;  ///< One for each of `m_Boats`.
};

}  // namespace

bool DealPassengers(LevelFile& level, const Recipe& recipe, const CarelessGames& games, Random& random) {
    return PassengerDealer(level, recipe, random).Deal(games);
}
