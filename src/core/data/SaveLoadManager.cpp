#include "core/data/SaveLoadManager.h"

#include <optional>
#include <system_error>
#include <vector>

#include "core/data/GameDataJson.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldSetup.h"
#include "engine/storage/Files.h"

namespace Kestrune::Core {
namespace {

using Data::Editable::Raw::GameData;
using std::filesystem::path;

using Files::SetAside;

/// A real save holds a few hundred bytes. One far larger is damaged, and is set aside unread.
constexpr std::uintmax_t c_LargestSave = 1 << 20;

path PreviousPath(path file) { return file += ".previous"; }
path FirstAsidePath(path file) { return file += ".damaged-1"; }

/// A file that was read, and what it held where some of its values had to be replaced.
struct ReadSave {
    GameData record;
    std::optional<std::string> spoiledText;
};

/// Nothing when there is no such file. Throws when it cannot be read.
std::optional<ReadSave> ReadRecord(const path& file) {
    if (!Files::Exists(file)) return {};
    std::string text = Files::Read(file, c_LargestSave);
    std::vector<std::string_view> spoiledFields;
    ReadSave read{Data::FromJson(ParseJsonObject(text), spoiledFields)};
    for (const std::string_view field : spoiledFields) {
        Log::Warning("{}: \"{}\" holds an impossible value, which takes its default", file.string(), field);
    }
    if (!spoiledFields.empty()) read.spoiledText = std::move(text);
    return read;
}

/// What a new save will replace: nothing when there is no file, or a damaged one, which is set aside. A file that
/// merely cannot be read just now may well be sound, so that throws.
std::optional<Json> ReadReplacedSave(const path& file) {
    if (!Files::Exists(file)) return {};
    std::string text;
    try {
        text = Files::Read(file, c_LargestSave);
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::file_too_large) throw;
        SetAside(file, failure.what());
        return {};
    }
    try {
        return ParseJsonObject(text);
    } catch (const std::runtime_error& damage) {
        SetAside(file, damage.what());
        return {};
    }
}

}  // namespace

void SaveLoadManager::SaveGameData(const GameData& gameData) {
    const path file = SavePath();
    if (m_IsUnreadSaveInPlace && Files::Exists(file)) SetAside(file, "it could not be read at the start");
    m_IsUnreadSaveInPlace = false;
    KeepSpoiledCopy();

    Json json = Data::ToJson(gameData);
    const std::optional<Json> replaced = ReadReplacedSave(file);
    if (replaced) {
        // Adds only the keys that are no field's, which another version of the game may need.
        for (const auto& [key, value] : replaced->items()) json.emplace(key, Json(value));
    }
    Files::WriteDurably(file, ToText(json), replaced ? PreviousPath(file) : path());
}

GameData SaveLoadManager::LoadGameData() {
    const path file = SavePath();
    bool isFirstRun = false;
    try {
        if (auto read = ReadRecord(file)) return Loaded(file, std::move(read->record), std::move(read->spoiledText));
        // An earlier run may have ended between setting the save aside and writing its replacement, or the save alone
        // may have been deleted: the previous one is better than the defaults, which would soon take its place.
        isFirstRun = !Files::Exists(FirstAsidePath(file)) && !Files::Exists(PreviousPath(file));
    } catch (const std::runtime_error& failure) {
        m_IsUnreadSaveInPlace = true;
        RunGuarded([&] {
            SetAside(file, failure.what());
            m_IsUnreadSaveInPlace = false;
        });
    }
    const GameData record = isFirstRun ? GameData() : Recover();
    RunGuarded([&] { SaveGameData(record); });
    return record;
}

GameData SaveLoadManager::Recover() {
    const path previous = PreviousPath(SavePath());
    try {
        if (auto read = ReadRecord(previous)) {
            Log::Warning("Loaded the previous save, {}", previous.string());
            return Loaded(previous, std::move(read->record), std::move(read->spoiledText));
        }
    } catch (const std::runtime_error& failure) {
        RunGuarded([&] { SetAside(previous, failure.what()); });
    }
    Log::Warning("There is no previous save to go back to: starting from the defaults");
    return {};
}

GameData SaveLoadManager::Loaded(const path& file, GameData record, std::optional<std::string> spoiledText) {
    m_SpoiledCopy.reset();
    if (spoiledText) {
        m_SpoiledCopy = {file, std::move(*spoiledText)};
        RunGuarded([this] { KeepSpoiledCopy(); });
    }
    return record;
}

void SaveLoadManager::KeepSpoiledCopy() {
    if (!m_SpoiledCopy) return;
    Files::SetAsideCopy(m_SpoiledCopy->file, m_SpoiledCopy->text, "some of its values had to take their defaults");
    m_SpoiledCopy.reset();
}

void SaveLoadManager::ClearGameData() {
    const path& folder = GetWorld().Setup().dataFolder;
    if (!Files::Exists(folder)) return;
    // The folders go first, then the files beside them. A link is removed as a file: what it points to stays.
    std::vector<path> folders, files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (std::filesystem::is_directory(entry.symlink_status()) ? folders : files).push_back(entry.path());
    }
    for (const path& inner : folders) std::filesystem::remove_all(inner);
    for (const path& file : files) std::filesystem::remove(file);
}

path SaveLoadManager::SavePath() const { return GetWorld().Setup().dataFolder / "GameData.es3"; }

}  // namespace Kestrune::Core
