#pragma once

#include "engine/scene/Template.h"

class PoolScript;

namespace Harbour {

Template BarrierTemplate();
Template KeyTemplate();
Template DispenserTemplate();

/// The rows "BoatPickerHeli", "Dart" and "BoxBreakParticle". Call it before the pools' creation step.
void AddPuzzlePools(PoolScript& pools);

}  // namespace Harbour
