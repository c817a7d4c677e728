/*
 * Models the boats docked at the quay and the passengers queuing on it. `Dock` drives each change:
 * `Unload` seats the newcomer's passengers in boats of their colour and queues the rest, finished
 * boats leave, and `BoardQueues` then fills further boats from the queues and from each other.
 * `SlotOrder` decides which boat is served first.
 */
#include "levels/QuayModel.h"

#include <algorithm>

Cargo::Cargo(const LevelFile::Boat& boat)
    : color(boat.color), seats(boat.Seats()), aboard(static_cast<int>(boat.passengers.size())) {
    for (const ItemColor passenger : boat.passengers) ++passengers[passenger];
}

std::vector<Cargo> Cargo::AllOf(const LevelFile& level) {
    std::vector<Cargo> all;
    for (const LevelFile::Boat* boat : level.AllBoats()) all.emplace_back(*boat);
    return all;
}

/// The taken slots, sorted by a rank. Equals keep slot order.
class QuayModel::SlotOrder {
public:
    // An insertion sort, where the strict comparison keeps equals in slot order. Ranks are read
    // only here, so later changes to the berths do not alter the order.
    template <class Rank>
    SlotOrder(const QuayModel& quay, Rank rank) {
        for (int slot = 0; slot < quay.m_SlotCount; ++slot) {
            if (!quay.Slot(slot).IsTaken()) continue;
            int place = m_Count++;
            for (; place > 0 && rank(quay.Slot(slot)) < rank(quay.Slot(m_Slots[place - 1])); --place) {
                m_Slots[place] = m_Slots[place - 1];
            }
            m_Slots[place] = slot;
        }
    }

    const int* begin() const { return m_Slots.data(); }
    const int* end() const { return m_Slots.data() + m_Count; }

private:
    std::array<int, LevelFile::c_MostSlots> m_Slots{};
    int m_Count = 0;
};

// `m_LongestQueue` is a high-water mark: it rises with the queues and does not fall when they
// shorten.
QuayModel::QuayModel(const LevelFile& level) : m_SlotCount(level.openSlots) {
    for (const ItemColor passenger : level.waiting)
        m_LongestQueue = std::max<int>(m_LongestQueue, ++m_Queues[passenger]);
}

int QuayModel::TakenSlots() const { return static_cast<int>(std::ranges::count_if(m_Berths, &Berth::IsTaken)); }

int QuayModel::FreeSeats() const {
    int seats = 0;
    for (const Berth& berth : m_Berths) seats += berth.FreeSeats();
    return seats;
}

void QuayModel::Dock(const Cargo& boat) {
    // Takes the first free slot. There must be one, as the result is written to unchecked.
    const auto slot = std::ranges::find(m_Berths, false, &Berth::IsTaken);
    *slot = {boat.color, boat.seats, boat.aboard};
    Unload(boat, static_cast<int>(slot - m_Berths.begin()));
    // A full boat leaves, and so does a colourless one once it has set down its passengers. Both
    // must be gone before the queues board.
    for (Berth& berth : m_Berths) {
        if (berth.FreeSeats() == 0 || berth.color == ItemColor::colorless) berth = {};
    }
    BoardQueues();
}

std::string QuayModel::Fingerprint() const {
    std::string print;
    for (const Berth& berth : m_Berths) {
        print += {static_cast<char>(berth.color), static_cast<char>(berth.seats), static_cast<char>(berth.aboard)};
    }
    return print;
}

void QuayModel::Unload(const Cargo& boat, int slot) {
    // The order is fixed before the newcomer is emptied, so it ranks by the load it arrived with.
    // Its own passengers may then be seated in it again if the colour matches.
    const SlotOrder fullestFirst(*this, [](const Berth& berth) { return berth.FreeSeats(); });
    Headcount unseated = boat.passengers;
    m_Berths[slot].aboard = 0;
    for (const int target : fullestFirst) {
        Berth& berth = m_Berths[target];
        if (berth.color == ItemColor::colorless) continue;
        const int seated = std::min<int>(unseated[berth.color], berth.FreeSeats());
        berth.aboard += seated;
        unseated[berth.color] -= seated;
    }
    for (const ItemColor color : c_ItemPalette) {
        // Measured before `BoardQueues` takes anyone away: a queue of 2 joined by 3 counts as 5.
        m_LongestQueue = std::max<int>(m_LongestQueue, m_Queues[color] += unseated[color]);
    }
}

void QuayModel::BoardQueues() {
    // For each colour, everyone who could sit in one boat: those in the queue and those aboard any
    // boat of that colour.
    Headcount available = m_Queues;
    for (const Berth& berth : m_Berths) available[berth.color] += berth.aboard;
    const SlotOrder order(*this, [&available](const Berth& berth) {
        // False sorts before true, so boats that can be filled completely come first, and among
        // them the one with fewest free seats. With 6 available, a boat of 4 goes before one of 8.
        return std::pair(available[berth.color] < berth.seats, berth.FreeSeats());
    });

    for (const int slot : order) {
        Berth& berth = m_Berths[slot];
        if (available[berth.color] == 0) continue;
        const auto takeFrom = [&berth](auto& source) {
            const int taken = std::min<int>(source, berth.FreeSeats());
            source -= taken;
            berth.aboard += taken;
        };
        takeFrom(m_Queues[berth.color]);
        // Passengers move over from other boats of the colour once the queue is used up. With 1 of
        // 4 seats taken, 2 queuing and 3 in another boat, both from the queue and one from that
        // boat fill it.
        for (Berth& other : m_Berths) {
            if (&other != &berth && other.color == berth.color) takeFrom(other.aboard);
        }
        // A boat that is still not full has gathered everyone of its colour, so this reaches zero
        // and later boats of that colour are skipped instead of taking them back.
        available[berth.color] -= berth.aboard;
        if (berth.FreeSeats() == 0) berth = {};
    }
}
