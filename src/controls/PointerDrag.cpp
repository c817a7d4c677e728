/*
 * Drags by converting the pointer to a world point at the depth that Grab saved, so Grab must come
 * before FollowPointer.
 */
#include "controls/PointerDrag.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

void PointerDrag::Grab() {
    // The depth is set first because GetMouseAsWorldPoint reads it for the offset.
    m_ZCoord = Camera::Main(GetWorld())->WorldToScreenPoint(Object().Position()).z;
    m_Offset = Object().Position() - GetMouseAsWorldPoint();
}

void PointerDrag::FollowPointer(float z) { Object().SetPosition({Vec2(GetMouseAsWorldPoint() + m_Offset), z}); }

Vec3 PointerDrag::GetMouseAsWorldPoint() const {
    return Camera::Main(GetWorld())->ScreenToWorldPoint({GetWorld().GetInput().PointerPosition(), m_ZCoord});
}
