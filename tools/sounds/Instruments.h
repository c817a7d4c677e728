#pragma once

#include <string_view>

#include "sounds/Signal.h"

namespace Synthesiser {

/// What an instrument is asked to play.
struct Tone {
    double hertz = 0;
    double endHertz = 0;  ///< Struck and plucked instruments cannot glide, and ignore it.
    double seconds = 0;   ///< How long it is held. Struck instruments ring on regardless.

    double HertzAt(double time) const { return hertz * std::pow(endHertz / hertz, std::min(time / seconds, 1.0)); }
};

/// Makes one note, which begins and ends in silence.
using Instrument = Signal (*)(const Tone&, Noise&);

/// Null for an unknown name.
Instrument FindInstrument(std::string_view name);

}  // namespace Synthesiser
