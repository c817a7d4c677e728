#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The log goes to standard error. An error is a fault in the program or a loss to the player, and tests fail on any
/// that they did not expect.
namespace Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view message)>;

/// Sends the log elsewhere, and returns the sink that it went to before.
Sink Redirect(Sink sink);
/// Errors logged since the process began.
int ErrorCount();

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Runs one step of game code. An exception that escapes it is logged and ends that step alone.
template <class Step>
void RunGuarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Write(Log::Level::Error, failure.what());
    }
}
