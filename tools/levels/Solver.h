#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenes/harbour/LevelFile.h"

struct SolverResult {
    enum class Verdict { Solved, Impossible, GaveUp };

    Verdict verdict = Verdict::Impossible;
    std::vector<std::string> taps;
};

/// Searches for a solution in which `FaultOfSolution` finds nothing, looking at `mostStates` states at most.
SolverResult Solve(const LevelFile& level, int mostStates);

/// What is wrong with these taps, if anything. They must follow the tutorial's steps, tap no covered boat, overfill no
/// queue, fire every key, and win with the open slots alone.
std::optional<std::string> FaultOfSolution(const LevelFile& level, const std::vector<std::string>& taps);
