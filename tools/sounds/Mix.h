#pragma once

#include <string>

#include "sounds/Score.h"

namespace Synthesiser {

/// The finished clip. A loop is exactly as long as its bars, and what rings past its end is heard at its start.
Signal Mix(const Score& score);

/// The bytes of a 16-bit mono WAV file.
std::string ToWav(const Signal& signal);

}  // namespace Synthesiser
