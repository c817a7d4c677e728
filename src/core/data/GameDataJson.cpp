/*
 * Converts the player's record to JSON and back, with both directions driven by `c_Fields`.
 * Visiting a field's member pointer picks the `Stored` or `Read` overload for its type, and
 * structs are walked through their `MembersOf` list. Loading starts from a default record and
 * overwrites only what is sound, so one bad value doesn't cost the player the rest.
 */
#include "core/data/GameDataJson.h"

#include <algorithm>
#include <array>

namespace Kestrune::Core::Data {
namespace {

using Editable::Raw::Bounds;

// One list holds members of a single type `T`, so a struct of mixed types doesn't fit this scheme.
template <class Record, class T>
struct Member {
    const char* key;
    T Record::*pointer;
};

// A member left out of this list is neither saved nor loaded.
constexpr auto MembersOf(const SettingsData&) {
    return std::to_array<Member<SettingsData, bool>>({
        {"hapticsEnabled", &SettingsData::hapticsEnabled},
        {"soundEnabled", &SettingsData::soundEnabled},
        {"musicEnabled", &SettingsData::musicEnabled},
    });
}

constexpr auto MembersOf(const PlayerActionsData&) {
    return std::to_array<Member<PlayerActionsData, int>>({
        {"interstitialShownAmount", &PlayerActionsData::interstitialShownAmount},
        {"rvShownAmount", &PlayerActionsData::rvShownAmount},
        {"lastLaunchTime", &PlayerActionsData::lastLaunchTime},
        {"boostersUsed", &PlayerActionsData::boostersUsed},
        {"extraSlotsUsed", &PlayerActionsData::extraSlotsUsed},
        {"extraPassengersUsed", &PlayerActionsData::extraPassengersUsed},
        {"magnetUsed", &PlayerActionsData::magnetUsed},
        {"pickerUsed", &PlayerActionsData::pickerUsed},
        {"coinsSpent", &PlayerActionsData::coinsSpent},
        {"lastLevelCumulativePlaytime", &PlayerActionsData::lastLevelCumulativePlaytime},
    });
}

// Having a `MembersOf` overload is what makes a struct a record, and sends it to the constrained
// `Write` and `Read`.
template <class T>
concept Record = requires(T record) {
    MembersOf(record);
};

constexpr char c_TypeKey[] = "m_Type";
constexpr char c_CountKey[] = "m_Count";
// Relies on `undo` being the last value. A type added after it would be refused on loading, and
// the whole list with it.
constexpr Bounds c_PowerUpTypes{0, static_cast<int>(PowerUpType::undo)};
constexpr Bounds c_PowerUpCounts{.least = PowerUpData::c_NeverGranted};

template <class T>
Json Write(const T& value) {
    return value;
}

template <Record T>
Json Write(const T& record) {
    Json json;
    for (const auto& member : MembersOf(record)) json[member.key] = record.*member.pointer;
    return json;
}

Json Write(const std::vector<PowerUpData>& powerUps) {
    // Made an array from the start, so that an empty list is also saved as one: `Read` refuses
    // anything else.
    Json json = Json::array();
    for (const PowerUpData& powerUp : powerUps) {
        json.push_back({{c_TypeKey, static_cast<int>(powerUp.m_Type)}, {c_CountKey, powerUp.m_Count}});
    }
    return json;
}

// A number is saved within what `Read` takes back: a tally that went past its end stays at the end.

template <class T>
Json Stored(const T& value, Bounds) {
    return Write(value);
}

// Under `c_Tally`, 2100000000 is saved as 2000000000 and -3 as 0. The default bounds span the
// whole int range and change nothing.
Json Stored(int value, Bounds bounds) { return static_cast<int>(std::clamp<double>(value, bounds.least, bounds.most)); }

Json Stored(float value, Bounds bounds) {
    // The upper end of `c_Tally`, 2e9, is exact in a float, so a clamped value still passes the
    // check on loading.
    return static_cast<float>(std::clamp<double>(value, bounds.least, bounds.most));
}

// Each `Read` takes what is sound, leaves the rest of `value` as it was, and answers whether all was sound.

bool Read(const Json& json, bool& value, Bounds) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

bool Read(const Json& json, std::string& value, Bounds) {
    if (json.is_string()) value = json.get<std::string>();
    return json.is_string();
}

bool Read(const Json& json, int& value, Bounds bounds) {
    const std::optional<int> number = AsInt(json);
    const bool isSound = number && bounds.Contains(*number);
    if (isSound) value = *number;
    return isSound;
}

bool Read(const Json& json, float& value, Bounds bounds) {
    // The check is made on the double, before any rounding to float.
    const bool isSound = json.is_number() && bounds.Contains(json.get<double>());
    if (isSound) value = json.get<float>();
    return isSound;
}

template <Record T>
bool Read(const Json& json, T& record, Bounds bounds) {
    bool isSound = json.is_object();
    for (const auto& member : MembersOf(record)) {
        // A missing key keeps its default and doesn't count as spoiled. `&=` doesn't stop at a bad
        // member, so those after it are still read.
        if (json.contains(member.key)) isSound &= Read(json[member.key], record.*member.pointer, bounds);
    }
    return isSound;
}

/// An entry that names no type of its own spoils the whole list: only an empty list is filled again from the game's
/// power-ups, so one with a gap would lack that power-up for good.
bool Read(const Json& json, std::vector<PowerUpData>& value, Bounds) {
    if (!json.is_array()) return false;
    // Filled apart from `value`, so that a return halfway leaves the old list whole.
    std::vector<PowerUpData> powerUps;
    bool isSound = true;
    for (const Json& entry : json) {
        int type = 0;
        if (!entry.contains(c_TypeKey) || !Read(entry[c_TypeKey], type, c_PowerUpTypes)) return false;
        PowerUpData powerUp{static_cast<PowerUpType>(type)};
        // A second entry of the same type spoils the list too.
        if (std::ranges::count(powerUps, powerUp.m_Type, &PowerUpData::m_Type) > 0) return false;
        // A bad or missing count doesn't drop the entry. Type 1 with count -5 stays in the list
        // with -1, and the answer is false.
        isSound &= entry.contains(c_CountKey) && Read(entry[c_CountKey], powerUp.m_Count, c_PowerUpCounts);
        powerUps.push_back(powerUp);
    }
    // The list is taken even when a count was unsound.
    value = std::move(powerUps);
    return isSound;
}

}  // namespace

Json ToJson(const Editable::Raw::GameData& record) {
    Json object;
    for (const Editable::Raw::Field& field : Editable::Raw::c_Fields) {
        const auto write = [&](auto member) { return Stored(record.*member, field.bounds); };
        object[std::string(field.name)] = std::visit(write, field.member);
    }
    return object;
}

Editable::Raw::GameData FromJson(const Json& object, std::vector<std::string_view>& spoiledFields) {
    Editable::Raw::GameData record;
    for (const Editable::Raw::Field& field : Editable::Raw::c_Fields) {
        const auto value = object.find(std::string(field.name));
        // An absent field isn't reported as spoiled: without `softCurrency` the record keeps its
        // 200 coins.
        if (value == object.end()) continue;
        const auto read = [&](auto member) { return Read(*value, record.*member, field.bounds); };
        // A field named here may still have been read in part, as a record or list keeps its sound
        // values. The names point into `c_Fields`, not into the JSON, so they stay valid after it
        // is gone.
        if (!std::visit(read, field.member)) spoiledFields.push_back(field.name);
    }
    return record;
}

}  // namespace Kestrune::Core::Data
