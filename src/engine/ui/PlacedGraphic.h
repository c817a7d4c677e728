#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Bounds.h"

class Button;
class Canvas;
class Graphic;

/// A running graphic with all that it inherits from the canvases, groups, buttons and scroll views above it.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    const Button* button = nullptr;  ///< The nearest above it, if any.
    int sortingOrder = 0;
    Color tint = c_White;
    std::optional<Bounds> clip;
    bool isInWorld = false;
    bool isDepthTested = false;
    bool hasRaycaster = false;
    bool blocksTouches = true;

    Color Tint() const;
    bool IsVisible() const;
    bool TakesTouches() const;
};

/// Back to front.
std::vector<PlacedGraphic> PlaceGraphics(std::span<const Ref<Canvas>> rootCanvases);
