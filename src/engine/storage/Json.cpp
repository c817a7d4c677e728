/*
 * Turns text into a JSON object and back. Before the parser sees the text, Screened cuts it into
 * rough tokens, bounds the depth and puts null for huge numbers; judging the syntax is left to the
 * parser.
 */
#include "engine/storage/Json.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

/// Copying and writing a value recurse, so its depth must be bounded.
constexpr int c_MaxDepth = 64;

/// The length of the string, the number or else the one character that `text` begins with.
std::size_t TokenLength(std::string_view text) {
    if (text[0] == '"') {
        std::size_t end = 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        // A string that is never closed gives a length past the end, as a number that ends the
        // text gives npos; substr in Screened cuts both to what is there.
        return end + 1;
    }
    const bool isNumber = text[0] == '-' || std::isdigit(static_cast<unsigned char>(text[0]));
    return isNumber ? text.find_first_not_of("0123456789+-.eE") : 1;
}

bool IsHugeNumber(std::string_view token) {
    return token.size() > 1 && token[0] != '"' && std::isinf(std::strtod(std::string(token).c_str(), nullptr));
}

std::string Screened(std::string_view text) {
    std::string screened;
    int depth = 0;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, TokenLength(text));
        text.remove_prefix(token.size());
        // Brackets inside a string are part of its token and don't count. Depth 64 passes, 65
        // throws.
        depth += (token == "[" || token == "{") - (token == "]" || token == "}");
        if (depth > c_MaxDepth) throw std::runtime_error("it is nested too deeply");
        screened += IsHugeNumber(token) ? "null" : token;
    }
    return screened;
}

}  // namespace

Json ParseJsonObject(std::string_view text) {
    try {
        Json json = Json::parse(Screened(text));
        // Not a Json::exception, so it passes the catch below unchanged, as does the one from
        // Screened.
        if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
        return json;
    } catch (const Json::exception& failure) {
        const std::string message = failure.what();
        const std::size_t afterCode = message.find("] ") + 2;
        throw std::runtime_error("it is not JSON (" + message.substr(afterCode, 200) + ")");
    }
}

// Bytes that are not valid UTF-8 become the replacement character; by default dump would throw.
std::string ToText(const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n'; }

std::optional<int> AsInt(const Json& json) {
    if (!json.is_number_integer()) return {};
    // A double holds every int exactly, and an unsigned 64-bit value stays large here where a cast
    // to int could wrap into range.
    const double value = json.get<double>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(value);
}
