#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

/// Small values by key, kept in the data folder. The file is read at the first use; one that cannot be read counts as
/// holding no keys, and is set aside as `preferences.json.damaged-<n>` before anything is saved in its place. Changes
/// stay in memory until `Save`.
class Preferences {
public:
    explicit Preferences(const std::filesystem::path& dataFolder) : m_File(dataFolder / "preferences.json") {}

    bool HasKey(const std::string& key) const { return Values().contains(key); }
    /// The fallback also stands in for a value of the other type.
    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }

    void SetInt(const std::string& key, int value) { Values()[key] = value; }
    void SetString(const std::string& key, std::string value) { Values()[key] = std::move(value); }
    void DeleteKey(const std::string& key) { Values().erase(key); }

    /// Throws when the file cannot be written.
    void Save() const;

    /// 32 hexadecimal digits, made and saved when first asked for. They owe nothing to the world's seed.
    std::string DeviceId();

private:
    using Table = std::map<std::string, std::variant<int, std::string>>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto entry = Values().find(key);
        const T* value = entry == Values().end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    Table& Values() const;

    std::filesystem::path m_File;
    mutable std::optional<Table> m_Values;
    /// Set while the file in its place is one that could be neither read nor set aside.
    mutable bool m_IsUnreadFileInPlace = false;
};
