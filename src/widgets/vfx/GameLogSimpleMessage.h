#pragma once

#include "widgets/vfx/GameLogMessageBase.h"

namespace Kestrune::InGameVFX {

/// A bubble with nothing but its text.
class GameLogSimpleMessage : public GameLogMessageBase {};

}  // namespace Kestrune::InGameVFX
