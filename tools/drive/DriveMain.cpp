/*
 * Reads the command line into Driver::Options, locks the data folder if one is given, and then
 * feeds the lines of standard input to RunCommand one at a time, printing each answer. Bad flags
 * end the run before any game is started. Failures inside a command come back as answers, while
 * those from setting up the game end the program with an error status.
 */
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/storage/FolderLock.h"
#include "scenes/SceneFlags.h"

namespace {

Int2 ParseSize(const std::string& text) {
    constexpr int c_LargestSide = 4096;
    Int2 size;
    char extra = 0;
    // Exactly two conversions must succeed. The %c catches anything behind the size, so "540x960p"
    // gives three and is refused, and the width of five digits keeps the numbers from overflowing
    // an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        size != glm::clamp(size, 1, c_LargestSide)) {
        throw CLI::ValidationError("--size", fmt::format("must be WxH, each from 1 to {}", c_LargestSide));
    }
    return size;
}

// The \r makes an empty line of a script with Windows line ends count as blank. A comment may be
// indented.
bool IsBlankOrComment(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Moorfall with no window: one command a line in, one line of JSON out.", "moorfall-drive");
    Driver::Options options;
    AddSceneFlags(app, options.scene);
    app.add_option("--data-dir", options.dataFolder, "The data folder (a fresh temporary one)");
    app.add_option_function<std::string>(
        "--levels",
        [&](const std::string& table) {
            if (table.empty()) throw CLI::ValidationError("--levels", "must name a file");
            options.scene.levelTable = std::filesystem::absolute(table);
        },
        "A level table in place of the scene's own");
    app.add_option("--level", options.level, "Store this level number before the start")
        ->check(CLI::Range(1, 2'000'000'000));
    app.add_option_function<std::string>(
        "--seed",
        [&](const std::string& text) {
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
            // Parsing stops quietly at the first character that doesn't fit, so "12x" is caught by
            // comparing the end, while a number too large is caught by the error code.
            if (error != std::errc() || end != text.data() + text.size()) {
                throw CLI::ValidationError("--seed", "must be a whole number from 0 to 18446744073709551615");
            }
        },
        "Of the random numbers (1)");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.screenSize = ParseSize(text); }, "Of the screen (540x960)");
    app.add_option("--fps", options.framesPerSecond, "Frames in a second of game time (75)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Not a number is no frame rate, though it passes every comparison with the range's ends.
                const float rate = std::strtof(text.c_str(), nullptr);
                return std::isfinite(rate) ? std::string() : std::string("must be a number");
            },
            "FINITE"))
        ->check(CLI::Range(Driver::c_LowestFrameRate, Driver::c_HighestFrameRate));
    // A status here means that the run is over before it began.
    if (const auto status = ParseFlags(app, argc, argv)) return *status;

    // A reader that goes away ends the input, as closing the window does: the game still saves as it closes.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        // Declared before the driver, so it is destroyed after it: the folder stays locked while
        // the game closes and saves. Without a folder there is nothing to lock, as the driver
        // makes a temporary one.
        std::optional<FolderLock> lock;
        if (!options.dataFolder.empty()) {
            lock = FolderLock::TryTake(options.dataFolder);
            if (!lock) {
                std::cerr << "moorfall-drive: " << FolderTaken(options.dataFolder).what() << '\n';
                return c_FolderTakenStatus;
            }
        }
        CheckScene(options.scene);
        Driver driver(options);
        // The output is checked before the next line is read, so no further command runs once an
        // answer couldn't be written. Flushing with endl lets a caller wait for each answer before
        // it sends the next line.
        for (std::string line; std::cout && std::getline(std::cin, line);) {
            if (!IsBlankOrComment(line)) std::cout << RunCommand(driver, line) << std::endl;
        }
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "moorfall-drive: " << failure.what() << '\n';
        return c_BadInputStatus;
    }
}
