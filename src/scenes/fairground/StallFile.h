#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/LevelFileError.h"
#include "scenes/TutorialStep.h"

namespace Fairground {

enum class TargetKind { Disc, Duck, Can };

/// A shooter level as its file describes it.
struct StallFile {
    struct Target {
        std::string id;  ///< May be empty.
        TargetKind kind = TargetKind::Disc;
        float x = 0;  ///< From the middle of the stall.
        float size = 1;
    };

    struct Shelf {
        std::vector<Target> targets;
        float slide = 0;   ///< How far the targets travel to either side. A negative one sets off to the left.
        float period = 4;  ///< Seconds there and back.
    };

    std::vector<Shelf> shelves;  ///< From the top down.
    std::vector<TutorialStep> tutorial;

    /// Throws `LevelFileError` for a level that is malformed, doesn't fit the stall, or could not be won.
    static StallFile Parse(std::string_view text, std::string_view fileName);
};

}  // namespace Fairground
