/*
 * Plays a run of seeded random games one after another, printing a line on each and then the
 * totals. A game that fails leaves behind a script that repeats it, and the games after it are
 * still played. Flags are parsed before the first game, and may end the program there.
 */
#include <fmt/format.h>

#include <iostream>

#include "drive/Storm.h"
#include "engine/storage/Files.h"
#include "scenes/SceneFlags.h"

int main(int argc, char** argv) {
    CLI::App app("Tries to break Moorfall: seeded random players play it by touch and check it as they go.",
                 "moorfall-storm");
    StormOptions options{.driveTool = "build/moorfall-drive"};
    int games = 1;
    double minutes = 10;
    std::filesystem::path scripts = ".";
    app.add_option("--seed", options.seed, "Of the first game; the next ones count on from it (1)");
    app.add_option("--games", games, "How many to play, one after the other (1)")->check(CLI::PositiveNumber);
    app.add_option("--minutes", minutes, "Of game time in each (10)")->check(CLI::PositiveNumber);
    app.add_option("--scripts", scripts, "Where the drive script that repeats a failure goes (.)");
    if (const auto status = ParseFlags(app, argc, argv)) return *status;

    int failures = 0;
    double hours = 0;
    const std::uint64_t first = options.seed;
    for (int game = 0; game < games; ++game) {
        // With --seed 5 and --games 3 the seeds are 5, 6 and 7, so a single game can be picked out
        // later by its own seed.
        options.seed = first + static_cast<std::uint64_t>(game);
        options.gameSeconds = minutes * 60;
        const StormReport report = RunStorm(options);
        hours += report.gameSeconds / 3600;
        std::cout << fmt::format(
            "seed {}: {:.0f} s of play, {} commands, {} levels won or skipped, {} relaunches, "
            "up to level {}",
            options.seed, report.gameSeconds, report.commands, report.wins, report.relaunches, report.highestLevel);
        if (report.failure) {
            ++failures;
            const std::filesystem::path script = scripts / fmt::format("storm-{}.txt", options.seed);
            Files::WriteDurably(script, report.script);
            // The script's first line is the command line behind "# ". One 2 skips that mark and
            // the other takes it off the length: in "# a b" the newline is at 5, so the 3
            // characters "a b" are taken.
            std::cout << fmt::format("\nFAILED {}\nIt is repeated by: {}", *report.failure,
                                     report.script.substr(2, report.script.find('\n') - 2) + " < " + script.string());
        }
        std::cout << std::endl;
    }
    std::cout << fmt::format("{} games, {:.2f} hours of play, {} failed", games, hours, failures) << std::endl;
    return failures == 0 ? 0 : 1;
}
