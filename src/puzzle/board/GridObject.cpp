/*
 * Works out orientation and cells from the object's forward vector, whose x and z serve as the
 * board's x and y.
 */
#include "puzzle/board/GridObject.h"

#include "puzzle/board/Grid.h"

bool GridObject::IsVertical() const {
    const Vec2 facing = GetFacing();
    return facing.y * facing.y > facing.x * facing.x;
}

bool GridObject::IsFacingForward() const { return (IsVertical() ? GetFacing().y : GetFacing().x) > 0; }

Vec2 GridObject::GetFacing() const {
    const Vec3 forward = Object().Forward();
    return {forward.x, forward.z};
}

// `Turned({0, 1})` is (1, 0) for a horizontal object, which cancels the other axis: a drag of (-3,
// 2) gives (-1, 0).
Int2 GridObject::GetDirection(Vec2 drag) const { return Int2(glm::sign(drag)) * Turned({0, 1}); }

Vec3 GridObject::GetPivotPosition(Int2 index) const { return CentreOf(index, GetSize()); }

Int2 GridObject::ToIndex(Vec3 position) { return {std::lrint(position.x), std::lrint(position.z)}; }
