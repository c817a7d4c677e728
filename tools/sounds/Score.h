#pragma once

#include <string>
#include <vector>

#include "sounds/Instruments.h"

namespace Synthesiser {

struct Note {
    Instrument instrument = nullptr;
    double start = 0;  ///< Seconds.
    double gain = 1;
    Tone tone;
};

/// One sound or tune, in the notation of assets/sounds/README.md.
struct Score {
    std::vector<Note> notes;
    double loopSeconds = 0;  ///< 0 unless it loops.
    double room = 0;         ///< Gain of the reverberation.
    double peak = 0.8;       ///< Of the finished clip.

    /// Throws an error that names the line of the first mistake.
    static Score Parse(const std::string& text);
};

}  // namespace Synthesiser
