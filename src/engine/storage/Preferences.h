#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

/// Small values by key, kept in the data folder. The file is read at the first use; one that cannot be read counts as
/// holding no keys, and is set aside as `preferences.json.damaged-<n>` before anything is saved in its place. One that
/// holds a value that had to be replaced (a value of neither kind, or one asked for as the other kind) is kept whole as
/// `preferences.json.damaged-<n>` before the next save. Changes stay in memory until `Save`.
class Preferences {
public:
    explicit Preferences(const std::filesystem::path& dataFolder) : m_File(dataFolder / "preferences.json") {}

    bool HasKey(const std::string& key) const { return Values().contains(key); }
    /// The fallback also stands in for a value of the other type, and the file is then kept as it was read.
    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }

    void SetInt(const std::string& key, int value) { Values()[key] = value; }
    void SetString(const std::string& key, std::string value) { Values()[key] = std::move(value); }
    void DeleteKey(const std::string& key) { Values().erase(key); }

    /// For a caller that could make nothing of the value under `key`, and puts another in its place: the file is kept
    /// as it was read.
    void NoteReplaced(const std::string& key) const;

    /// Throws when the file cannot be written, or a copy of it that is to be kept cannot be made.
    void Save() const;

    /// 32 hexadecimal digits, made and saved when first asked for. They owe nothing to the world's seed.
    std::string DeviceId();

private:
    using Table = std::map<std::string, std::variant<int, std::string>>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto entry = Values().find(key);
        if (entry == Values().end()) return fallback;
        const T* value = std::get_if<T>(&entry->second);
        if (!value) NoteReplaced(key);
        return value ? *value : fallback;
    }
    Table& Values() const;

    std::filesystem::path m_File;
    mutable std::optional<Table> m_Values;
    /// Set while the file in its place is one that could be neither read nor set aside.
    mutable bool m_IsUnreadFileInPlace = false;
    /// What the file held when it was read, as long as a copy of it may have to be kept.
    mutable std::optional<std::string> m_ReadText;
    /// Set from the first value that had to be replaced until a copy of the file as it was read is kept.
    mutable bool m_IsCopyToKeep = false;
};
