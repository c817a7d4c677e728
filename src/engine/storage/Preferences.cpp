#include "engine/storage/Preferences.h"

#include <random>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace {

constexpr char c_DeviceIdKey[] = "deviceId";

Json ReadOrEmpty(const std::filesystem::path& file) {
    try {
        if (Files::Exists(file)) return ParseJsonObject(Files::Read(file));
    } catch (const std::runtime_error& failure) {
        Log::Warning("Starting without the preferences in {}: {}", file.string(), failure.what());
    }
    return Json::object();
}

}  // namespace

void Preferences::Save() const {
    Json json = Json::object();
    for (const auto& entry : Values()) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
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

Preferences::Table& Preferences::Values() const {
    if (m_Values) return *m_Values;
    Table& values = m_Values.emplace();
    const Json json = ReadOrEmpty(m_File);
    for (const auto& [key, value] : json.items()) {
        if (const auto number = AsInt(value)) values[key] = *number;
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}
