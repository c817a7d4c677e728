#include "platform/services/ServiceLog.h"

#include <fstream>

#include "engine/scene/World.h"
#include "engine/scene/WorldSetup.h"
#include "engine/storage/Json.h"

namespace {

WorldLocal<bool> s_IsFailing;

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
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        std::filesystem::create_directories(folder, error);
    } else if (size >= ServiceLog::c_RotationSize) {
        std::filesystem::rename(file, folder / ServiceLog::c_OldFileName, error);
    }
    if (error) return false;

    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line;
    out.close();
    return !out.fail();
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
