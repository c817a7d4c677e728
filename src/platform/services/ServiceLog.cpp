/*
 * Turns a record into one line of JSON and appends it to a file in the world's data folder. Append
 * builds the record, ToJson converts it, and TryAppend moves a full file aside before it writes. A
 * flag for each world keeps the outcome of the last write, which decides whether a failure is
 * worth a warning.
 */
#include "platform/services/ServiceLog.h"

#include <system_error>

#include "engine/scene/World.h"
#include "engine/scene/WorldSetup.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace {

WorldLocal<bool> s_IsFailing;

// Lists and maps visit their elements with this same object, so nested values convert to any
// depth. An empty value becomes null.
struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& plain) const { return plain; }
    Json operator()(const AnalyticsValue::List& list) const {
        Json array = Json::array();
        for (const AnalyticsValue& value : list) array.push_back(std::visit(*this, value.GetContent()));
        return array;
    }
    Json operator()(const AnalyticsData& map) const {
        Json object = Json::object();
        for (const auto& [key, value] : map.Entries()) object[key] = std::visit(*this, value.GetContent());
        return object;
    }
};

bool TryAppend(const std::filesystem::path& folder, const std::string& line) {
    const std::filesystem::path file = folder / ServiceLog::c_FileName;
    try {
        std::error_code error;
        // A missing file counts as 0 bytes. If the size can't be read, file_size returns the
        // largest number, so the error has to be tested before the comparison.
        const std::uintmax_t size =
            std::filesystem::is_regular_file(file, error) ? std::filesystem::file_size(file, error) : 0;
        // Tested before the append, so a file may pass the limit by one line: at 999,990 bytes a
        // 50-byte line still goes in, and the next call renames the file.
        if (!error && size >= ServiceLog::c_RotationSize) Files::Rename(file, folder / ServiceLog::c_OldFileName);
        Files::Append(file, line);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

void ServiceLog::Append(const World& world, const std::string& to, const std::string& event, const AnalyticsValue& data,
                        const AnalyticsData& extras) {
    AnalyticsData record{{"to", to}, {"event", event}, {"data", data}};
    for (const auto& [key, value] : extras.Entries()) record.Set(key, value);

    const std::filesystem::path& folder = world.Setup().dataFolder;
    const bool isWritten =
        TryAppend(folder, ToJson()(record).dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    if (!isWritten && !*s_IsFailing) Log::Warning("Can't write {}", (folder / c_FileName).string());
    *s_IsFailing = !isWritten;
}
