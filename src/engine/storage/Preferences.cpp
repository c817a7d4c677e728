#include "engine/storage/Preferences.h"

#include <random>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace {

constexpr char c_DeviceIdKey[] = "deviceId";
/// A real file holds a few hundred bytes. One far larger is damaged, and is set aside unread.
constexpr std::uintmax_t c_LargestFile = 1 << 20;

/// Sets a file that cannot be read aside, or else marks it as still in place. What a file that was read held goes to
/// `text`.
Json ReadOrEmpty(const std::filesystem::path& file, bool& isUnreadFileInPlace, std::optional<std::string>& text) {
    try {
        if (Files::Exists(file)) {
            std::string content = Files::Read(file, c_LargestFile);
            Json json = ParseJsonObject(content);
            text = std::move(content);
            return json;
        }
    } catch (const std::runtime_error& failure) {
        Log::Warning("Starting without the preferences in {}: {}", file.string(), failure.what());
        isUnreadFileInPlace = true;
        RunGuarded([&] {
            Files::SetAside(file, failure.what());
            isUnreadFileInPlace = false;
        });
    }
    return Json::object();
}

}  // namespace

void Preferences::Save() const {
    const Table& values = Values();
    // What could not be read is kept: it may hold lives and the device id that a repair could bring back.
    if (m_IsUnreadFileInPlace && Files::Exists(m_File)) Files::SetAside(m_File, "it could not be read");
    m_IsUnreadFileInPlace = false;
    if (m_IsCopyToKeep && m_ReadText) {
        Files::SetAsideCopy(m_File, *m_ReadText, "some of its values had to be replaced");
        m_ReadText.reset();
    }
    m_IsCopyToKeep = false;

    Json json = Json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    Files::WriteDurably(m_File, ToText(json));
}

std::string Preferences::DeviceId() {
    std::string id = GetString(c_DeviceIdKey);
    if (id.empty()) {
        std::random_device entropy;
        for (int word = 0; word < 4; ++word) id += fmt::format("{:08x}", entropy());
        SetString(c_DeviceIdKey, id);
        RunGuarded([this] { Save(); });
    }
    return id;
}

void Preferences::NoteReplaced(const std::string& key) const {
    if (!std::exchange(m_IsCopyToKeep, true) && m_ReadText) {
        Log::Warning("{}: \"{}\" holds a value that can't be used; the file is kept before it is saved over",
                     m_File.string(), key);
    }
}

Preferences::Table& Preferences::Values() const {
    if (m_Values) return *m_Values;
    Table& values = m_Values.emplace();
    const Json json = ReadOrEmpty(m_File, m_IsUnreadFileInPlace, m_ReadText);
    for (const auto& [key, value] : json.items()) {
        if (const auto number = AsInt(value)) {
            values[key] = *number;
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            NoteReplaced(key);
        }
    }
    return values;
}
