#pragma once

// Slow to compile: only for the programs' main files.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/base/Application.h"
#include "scenes/Scene.h"

/// The exit status for an option, a table or a level that is refused.
inline constexpr int c_BadInputStatus = 2;
/// The exit status when another copy of the game, or of the drive tool, plays on the same data folder.
inline constexpr int c_FolderTakenStatus = 3;

/// A table or a level that is refused.
class RefusedInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Another copy plays on that data folder.
class FolderTaken : public std::runtime_error {
public:
    explicit FolderTaken(const std::filesystem::path& folder)
        : std::runtime_error("the game is already running on " + folder.string()) {}
};

template <class Choice>
void AddChoiceFlag(CLI::App& app, const char* flag, Choice& value, std::map<std::string, Choice> choices,
                   const char* help) {
    const auto choose = [&value, choices](const std::string& name) { value = choices.at(name); };
    app.add_option_function<std::string>(flag, choose, help)->check(CLI::IsMember(choices));
}

/// The command-line options that the game and the drive tool share.
inline void AddSceneFlags(CLI::App& app, SceneOptions& options) {
    app.set_version_flag("--version", "Moorfall " + Application::Version());
    AddChoiceFlag(app, "--scene", options.kind, {{"puzzle", SceneKind::Puzzle}, {"shooter", SceneKind::Shooter}},
                  "What to play (puzzle)");
    AddChoiceFlag(app, "--ads", options.adMode,
                  {{"ready", AdMode::Ready}, {"none", AdMode::None}, {"failing", AdMode::Failing}},
                  "Whether videos fill, have no fill, or fail to display (ready)");
    app.add_flag("--debug-panel", options.hasDebugPanel, "Show the testers' panel of level and coin jumps");
}

/// The exit status when the program is to go no further: after its help, its version, or one line about a bad option.
inline std::optional<int> ParseFlags(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return {};
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::Error& failure) {
        std::cerr << app.get_name() << ": " << failure.what() << " (try --help)\n";
        return c_BadInputStatus;
    }
}
