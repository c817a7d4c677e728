#pragma once

#include "engine/scene/Template.h"

namespace Effects {

/// The pulsing sight that `DrawProjectile` takes from the pools.
const Template& HitIndicator();

}  // namespace Effects
