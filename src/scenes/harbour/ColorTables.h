#pragma once

#include "puzzle/colors/ModelMaterialController.h"
#include "puzzle/colors/ModelMaterialController_LevelElement.h"
#include "scenes/models/Paint.h"

namespace Harbour {

/// For boats, passengers and queues.
const ColorSettingSO& BoatColors();
/// For barriers, keys and darts.
const LevelElementColorSettingSO& ElementColors();

/// Each gives `object` a controller that paints those slots from one of the tables.
ModelMaterialController& AddBoatPaint(SceneObject& object, const Models::PaintSlots& slots);
ModelMaterialController_LevelElement& AddElementPaint(SceneObject& object, const Models::PaintSlots& slots);

}  // namespace Harbour
