#pragma once

#include <any>
#include <functional>
#include <map>
#include <string_view>
#include <type_traits>

#include "core/data/RawGameData.h"
#include "engine/scene/Event.h"

namespace Kestrune::Core::Data {

/// What the store hands out as it holds it, not as a copy.
template <class T>
inline constexpr bool c_IsHandedOut = std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<PowerUpData>>;

/// The store of the player's progress, read by field name: `Get<int>("level")`. It announces every change. An unknown
/// name throws `std::invalid_argument`, and a type other than the field's own throws `std::logic_error`.
class GameData : public Referent {
public:
    explicit GameData(Editable::Raw::GameData record = {}) : data(std::move(record)) {}

    /// With the name of the field that changed.
    Event<const GameData&, std::string_view> PropertyChanged;

    /// Numbers and records come back as copies. The power-up list and the version text come back as the stored objects
    /// themselves: what is changed in them is changed in the store, unannounced.
    template <class T>
    std::conditional_t<c_IsHandedOut<T>, T&, T> Get(std::string_view fieldName) {
        return data.*MemberNamed<T>(fieldName);
    }
    template <class T>
    std::conditional_t<c_IsHandedOut<T>, const T&, T> Get(std::string_view fieldName) const {
        return data.*MemberNamed<T>(fieldName);
    }

    /// Makes `action` the field's one change callback.
    template <class T>
    void OnValueChanged(std::string_view fieldName, std::function<void(T)> action) {
        callbacks[FieldNamed(fieldName, "").name] = std::move(action);
    }

    template <class T>
    void RaiseValueChanged(std::string_view fieldName, const T& newValue) const {
        PropertyChanged.Raise(*this, fieldName);
        const auto entry = callbacks.find(fieldName);
        if (entry == callbacks.end()) return;
        const auto* callback = std::any_cast<std::function<void(T)>>(&entry->second);
        if (!callback) ThrowWrongType(fieldName);
        // A copy, since the callback may replace itself.
        Invoke(std::function(*callback), newValue);
    }

protected:
    template <class T>
    static T Editable::Raw::GameData::*MemberNamed(std::string_view fieldName) {
        const auto* member = std::get_if<T Editable::Raw::GameData::*>(&FieldNamed(fieldName, " in PlayerData").member);
        if (!member) ThrowWrongType(fieldName);
        return *member;
    }

    Editable::Raw::GameData data;

private:
    static const Editable::Raw::Field& FieldNamed(std::string_view fieldName, std::string_view errorSuffix);
    [[noreturn]] static void ThrowWrongType(std::string_view fieldName);

    std::map<std::string_view, std::any> callbacks;
};

namespace Editable {

/// The store as those see it who may change it.
class GameData : public Data::GameData {
public:
    using Data::GameData::GameData;

    /// Stores and announces a value that differs from the field's. A list differs from every list but itself.
    template <class T>
    void Set(std::string_view fieldName, const T& value) {
        T& field = data.*MemberNamed<T>(fieldName);
        if (std::is_same_v<T, std::vector<PowerUpData>> ? &field == &value : field == value) return;
        field = value;
        RaiseValueChanged(fieldName, value);
    }

    /// Changes made through this are not announced.
    Raw::GameData& GetData() { return data; }
};

}  // namespace Editable
}  // namespace Kestrune::Core::Data
