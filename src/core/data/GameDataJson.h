#pragma once

#include <string_view>
#include <vector>

#include "core/data/RawGameData.h"
#include "engine/storage/Json.h"

namespace Kestrune::Core::Data {

/// One key for each field, in field order.
Json ToJson(const Editable::Raw::GameData& record);

/// A value that is missing keeps its default. So does one that has the wrong type or cannot be, and the name of its
/// field is added to `spoiledFields`.
Editable::Raw::GameData FromJson(const Json& object, std::vector<std::string_view>& spoiledFields);

}  // namespace Kestrune::Core::Data
