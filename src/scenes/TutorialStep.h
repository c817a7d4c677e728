#pragma once

#include <string>

/// A tutorial step as a level file gives it.
struct TutorialStep {
    std::string tap;  ///< The id of a boat on the board, or of a target.
    std::string message;
    float delay = 0;
};
