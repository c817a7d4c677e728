#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Slow to compile: for source files only.

/// Objects keep their keys in the order of the text.
using Json = nlohmann::ordered_json;

/// Reads text that may be damaged. Throws `std::runtime_error` with the reason unless it is one JSON object of a sane
/// depth. A number too large for a double reads as null, so that it spoils no other value.
Json ParseJsonObject(std::string_view text);

/// Indented, with a final line break.
std::string ToText(const Json& json);

/// Nothing unless `json` is a whole number that an int can hold.
std::optional<int> AsInt(const Json& json);
