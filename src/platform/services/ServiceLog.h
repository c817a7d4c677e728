#pragma once

#include <cstdint>
#include <string>

#include "engine/services/AnalyticsData.h"

class World;

/// Where the local providers record what they are told: one JSON object a line, in the world's data folder.
namespace ServiceLog {

inline constexpr const char* c_FileName = "analytics.jsonl";
/// A file that has reached `c_RotationSize` bytes takes this name, in place of the one before it.
inline constexpr const char* c_OldFileName = "analytics.jsonl.1";
inline constexpr std::uintmax_t c_RotationSize = 1'000'000;

/// Writes `{"to": ..., "event": ..., "data": ...}`, with the entries of `extras` after those three. A line that can't
/// be written is dropped, with one warning until writing works again.
void Append(const World& world, const std::string& to, const std::string& event, const AnalyticsValue& data = {},
            const AnalyticsData& extras = {});

}  // namespace ServiceLog
