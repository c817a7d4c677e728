#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "scenes/harbour/LevelFile.h"

/// How many passengers there are of each colour.
class Headcount {
public:
    std::int16_t& operator[](ItemColor color) { return m_Counts[static_cast<std::size_t>(color)]; }
    int operator[](ItemColor color) const { return m_Counts[static_cast<std::size_t>(color)]; }

private:
    std::array<std::int16_t, c_ItemPalette.size() + 1> m_Counts{};
};

/// What a boat brings to the quay.
struct Cargo {
    explicit Cargo(const LevelFile::Boat& boat);
    /// In the order of `LevelFile::AllBoats`.
    static std::vector<Cargo> AllOf(const LevelFile& level);

    ItemColor color;
    int seats;
    int aboard;
    Headcount passengers;
};

/// The rules of the quay with the time taken out, and with the open slots alone. Passengers of a colour are all
/// alike, so it only counts them.
class QuayModel {
public:
    struct Berth {
        ItemColor color = ItemColor::NA;
        int seats = 0;
        int aboard = 0;  ///< At rest they are all of the boat's colour.

        bool IsTaken() const { return color != ItemColor::NA; }
        int FreeSeats() const { return seats - aboard; }
    };

    explicit QuayModel(const LevelFile& level);

    const Berth& Slot(int slot) const { return m_Berths[slot]; }
    int Queue(ItemColor color) const { return m_Queues[color]; }
    int LongestQueueSoFar() const { return m_LongestQueue; }
    int TakenSlots() const;
    int FreeSeats() const;
    /// Every slot holds a boat that cannot fill: the level is lost.
    bool IsBlocked() const { return TakenSlots() == m_SlotCount; }

    /// Parks the boat, unloads it, boards the queues and sees off the full boats. The quay must not be blocked.
    void Dock(const Cargo& boat);

    /// With the boats that have docked, this tells one state of the quay from another.
    std::string Fingerprint() const;

private:
    class SlotOrder;

    void Unload(const Cargo& boat, int slot);
    void BoardQueues();

    std::array<Berth, LevelFile::c_MostSlots> m_Berths;
    int m_SlotCount;
    Headcount m_Queues;
    int m_LongestQueue = 0;
};
