#pragma once

#include "controls/PointerDrag.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"

/// Its object follows the pointer in x and y, and stays where it is let go.
class DragAndDrop : public PointerDrag {
public:
    LayerMask m_RayMask;  ///< Has no effect.

    void OnPointerPressed() override { Grab(); }
    void OnPointerDragged() override { FollowPointer(Object().Position().z); }
};
