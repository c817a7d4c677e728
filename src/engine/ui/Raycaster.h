#pragma once

#include "engine/scene/Component.h"

/// Lets the graphics on its object and below it take touches, while it is enabled. The nearest one above a graphic
/// decides, and a graphic with none above it takes no touches.
class Raycaster final : public Component {};
