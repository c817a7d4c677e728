/*
 * Joins file, element and reason into one message, which a handler for std::runtime_error can
 * report as it stands.
 */
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

/// Reads "<file>: <element>: <reason>".
class LevelFileError : public std::runtime_error {
public:
    LevelFileError(std::string_view file, std::string_view element, std::string_view reason)
        : std::runtime_error(fmt::format("{}: {}: {}", file, element, reason)) {}
};
