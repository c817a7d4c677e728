#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/data/PlayerActionsData.h"
#include "core/data/PowerUpType.h"
#include "core/data/SettingsData.h"

namespace Kestrune::Core::Data::Editable::Raw {

/// All the player's progress and settings. A new field also needs a line in `c_Fields`, and nothing else.
struct GameData {
    SettingsData settingsData;
    float playTime = 0;  ///< Seconds, up to the last loss of focus.
    int level = 0;       ///< Counts from 0; the player sees one more.
    int attemptNumber = 0;
    int softCurrency = 200;  ///< Coins.
    int hardCurrency = 0;
    std::string version;
    PlayerActionsData playerActionsData;
    std::vector<PowerUpData> powerUpData;
    int freeLivesLeft = 0;

    bool operator==(const GameData&) const = default;
};

/// The values that a stored number can really have.
struct Bounds {
    double least = std::numeric_limits<int>::min();
    double most = std::numeric_limits<int>::max();

    /// False for what is not a number.
    constexpr bool Contains(double value) const { return value >= least && value <= most; }
};

/// For what counts up from 0. It leaves room to go on counting in an int.
inline constexpr Bounds c_Tally{0, 2e9};

struct Field {
    template <class... Types>
    using MemberOfType = std::variant<Types GameData::*...>;

    std::string_view name;  ///< Its key in the store and in the save file.
    MemberOfType<int, float, std::string, SettingsData, PlayerActionsData, std::vector<PowerUpData>> member;
    Bounds bounds = {};
};

/// Reading and writing by name, saving and loading all follow from this list.
inline constexpr Field c_Fields[] = {
    {"settingsData", &GameData::settingsData}, {"playTime", &GameData::playTime, c_Tally},
    {"level", &GameData::level, c_Tally},      {"attemptNumber", &GameData::attemptNumber, c_Tally},
    {"softCurrency", &GameData::softCurrency}, {"hardCurrency", &GameData::hardCurrency},
    {"version", &GameData::version},           {"playerActionsData", &GameData::playerActionsData},
    {"powerUpData", &GameData::powerUpData},   {"freeLivesLeft", &GameData::freeLivesLeft, c_Tally},
};

}  // namespace Kestrune::Core::Data::Editable::Raw
