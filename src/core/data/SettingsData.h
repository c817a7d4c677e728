/*
 * Holds three on/off choices that start switched on and compare as a whole.
 */
#pragma once

namespace Kestrune::Core {

struct SettingsData {
    bool hapticsEnabled = true;
    bool soundEnabled = true;
    bool musicEnabled = true;

    bool operator==(const SettingsData&) const = default;
};

}  // namespace Kestrune::Core
