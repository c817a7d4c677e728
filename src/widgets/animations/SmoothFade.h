#pragma once

#include <functional>

#include "engine/time/TimedSequence.h"

class World;

/// A stretch of a timed sequence that hands `setAlpha` one value a frame, on a smooth curve from `from` toward `to`.
/// The end value is for the caller to set, so a duration of 0 does nothing.
TimedSequence SmoothFade(const World* world, float from, float to, float duration, std::function<void(float)> setAlpha);
