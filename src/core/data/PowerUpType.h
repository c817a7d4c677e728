#pragma once

#include <string>

enum class PowerUpType { boat_picker, passenger_magnet, undo };

/// The name of the value, as it appears in ad placements and analytics.
inline std::string ToString(PowerUpType type) {
    switch (type) {
        case PowerUpType::boat_picker: return "boat_picker";
        case PowerUpType::passenger_magnet: return "passenger_magnet";
        case PowerUpType::undo: return "undo";
    }
    return std::to_string(static_cast<int>(type));
}

struct PowerUpData {
    static constexpr int c_NeverGranted = -1;

    PowerUpType m_Type = PowerUpType::boat_picker;
    int m_Count = c_NeverGranted;

    bool operator==(const PowerUpData&) const = default;
};
