/*
 * A command line tool with three subcommands that share one set of options. Dealing generates
 * levels and writes their files and the table, plotting reads the whole campaign back and draws
 * its grades, and checking grades single files and can complete their solutions. Results go to
 * standard output. The exit code is 0 on success, with separate codes for an unsound file and for
 * an exception.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <thread>

#include "engine/storage/Files.h"
#include "levels/Campaign.h"
#include "levels/DifficultyPlot.h"
#include "levels/LevelText.h"
#include "levels/Recipe.h"
#include "levels/Solver.h"

namespace fs = std::filesystem;

namespace {

constexpr int c_Unsound = 1;
constexpr int c_Refused = 2;
constexpr int c_MostSolverStates = 2'000'000;

// The initial values are the defaults of the command line. `deal` and `plot` share `folder`, so by
// default one reads what the other wrote.
struct Options {
    fs::path folder = "assets/levels";
    fs::path plot = "docs/difficulty.svg";
    std::uint64_t seed = c_CampaignSeed;
    // `hardware_concurrency` may return 0 when the number is not known, hence the floor of one
    // thread.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<int> numbers;
    std::vector<fs::path> files;
    bool writesSolution = false;
};

/// The game counts a relative path from its assets; an author counts it from the working folder.
LevelFile Read(const fs::path& file) { return LevelFile::Read(fs::absolute(file)); }

// The grade holds shares from 0 to 1, so 0.125 prints as 12.5%.
std::string Summary(const LevelFile& level, const Grade& grade) {
    return fmt::format(
        "{:2}x{:<2} {:2} boats, {} colours, {} slots; wins: careless {:5.1f}%, careful {:3.0f}%; jams {:2.0f}%",
        level.size.x, level.size.y, level.AllBoats().size(), level.BoatColors().size(), level.openSlots,
        100 * grade.carelessWins, 100 * grade.carefulWins, 100 * grade.restlessJams);
}

// Takes a copy of the options because it fills in the numbers. None given means every level after
// the tutorials.
int Deal(Options options) {
    if (options.numbers.empty()) {
        for (int number = c_TutorialLength + 1; number <= c_CampaignLength; ++number) options.numbers.push_back(number);
    }
    int done = 0;
    // Each level is written as soon as it is handed over, so a run that is cut short keeps what it
    // has finished. The callback raises `done` without a lock, and so relies on not being run by
    // two threads at once.
    DealLevels(options.numbers, options.seed, options.threads, [&](const GradedLevel& dealt) {
        Files::WriteDurably(options.folder / FileNameOf(dealt.number), LevelText(dealt.level));
        fmt::print("[{:2}/{}] level {:3}: {}\n", ++done, options.numbers.size(), dealt.number,
                   Summary(dealt.level, dealt.grade));
        // Shows progress at once even when the output goes to a pipe, where it would otherwise sit
        // in a buffer.
        std::fflush(stdout);
    });
    // The table covers the whole campaign even when only a few levels were dealt.
    Files::WriteDurably(options.folder / "table.json", TableText());
    return 0;
}

int Plot(const Options& options) {
    std::vector<Grade> grades;
    for (int number = 1; number <= c_CampaignLength; ++number) {
        const LevelFile level = Read(options.folder / FileNameOf(number));
        grades.push_back(Grade::Of(level));
        fmt::print("level {:3}: {}\n", number, Summary(level, grades.back()));
    }
    Files::WriteDurably(options.plot, DifficultyPlot(grades));
    return 0;
}

/// Whether the file carries a sound solution, or has been given one.
bool CheckFile(const fs::path& file, bool writesSolution) {
    LevelFile level = Read(file);
    fmt::print("{}: {}\n", file.string(), Summary(level, Grade::Of(level)));
    // Holds a value when something is wrong, a missing solution included. No value means that the
    // solution wins.
    const auto fault = level.solution.empty() ? "there is none" : FaultOfSolution(level, level.solution);
    fmt::print("  its solution: {}\n", fault.value_or("wins"));
    if (!fault) return true;

    const SolverResult result = Solve(level, c_MostSolverStates);
    switch (result.verdict) {
        case SolverResult::Verdict::Impossible: fmt::print("  no sound solution exists\n"); return false;
        case SolverResult::Verdict::GaveUp: fmt::print("  the search gave up\n"); return false;
        case SolverResult::Verdict::Solved: fmt::print("  this wins: {}\n", fmt::join(result.taps, " ")); break;
    }
    level.solution = result.taps;
    if (writesSolution) Files::WriteDurably(file, LevelText(level));
    // A solution that was found but not written leaves the file as unsound as before, so without
    // `--write` this is false and the exit code is `c_Unsound`.
    return writesSolution;
}

int Check(const Options& options) {
    const auto isSound = [&options](const fs::path& file) { return CheckFile(file, options.writesSolution); };
    // Counting visits every file, so each gets its report. `all_of` would stop at the first
    // unsound one.
    return std::ranges::count_if(options.files, isSound) == std::ssize(options.files) ? 0 : c_Unsound;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Deals, checks and grades Moorfall's puzzle levels.");
    app.require_subcommand(1);
    // Subcommands copy these defaults when they are added, so this has to come first. It makes the
    // help show the initial values from `Options`.
    app.option_defaults()->always_capture_default();

    CLI::App* deal = app.add_subcommand("deal", "Deal the campaign after its tutorials, and write the level table");
    // The range keeps the tutorials from being dealt, and so from being overwritten. It applies to
    // each number given.
    deal->add_option("levels", options.numbers, "Only these")
        ->check(CLI::Range(c_TutorialLength + 1, c_CampaignLength));
    deal->add_option("--folder", options.folder, "Where the files go");
    deal->add_option("--seed", options.seed, "The same seed deals the same levels");
    deal->add_option("--threads", options.threads, "Makes no difference to the levels")->check(CLI::Range(1, 256));

    CLI::App* plot = app.add_subcommand("plot", "Grade the campaign's files and draw the difficulty curve");
    plot->add_option("--folder", options.folder, "Where the files are");
    plot->add_option("--output", options.plot, "The SVG file");

    CLI::App* check = app.add_subcommand("check", "Grade level files, and solve those that lack a sound solution");
    check->add_option("files", options.files, "Level files")->required();
    check->add_flag("--write", options.writesSolution, "Put the solution that is found into the file");

    // On a bad command line or a call for help, this prints the message and returns from `main`
    // with the library's own exit code.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*deal) return Deal(options);
        // Exactly one subcommand is required, so if it is neither of the other two it must be
        // `check`.
        return *plot ? Plot(options) : Check(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return c_Refused;
    }
}
