#pragma once

#include "engine/scene/SceneObject.h"

/// Anything that stands on the board. It faces where its object does, and its footprint turns with it.
class GridObject : public Component {
public:
    Int2 m_Size{1, 1};   ///< Cells across its facing, and along it.
    Int2 m_Index{0, 0};  ///< The footprint's lowest x and y.
    bool m_IsCellBlocker = false;

    virtual void DisableProps() {}

    /// It faces along the board's y.
    bool IsVertical() const;
    /// It faces toward growing coordinates.
    bool IsFacingForward() const;
    /// The footprint along the board's x and y.
    Int2 GetSize() const { return Turned(m_Size); }
    Int2 GetRawSize() const { return m_Size; }
    /// The way it faces, as a drag.
    Vec2 GetFacing() const;
    /// One cell along its axis, the way that `drag` points.
    Int2 GetDirection(Vec2 drag) const;
    /// The middle of its footprint if that were anchored at `index`.
    Vec3 GetPivotPosition(Int2 index) const;

    static Vec3 ToPosition(Int2 cell) { return ToPosition(Vec2(cell)); }
    static Vec3 ToPosition(Vec2 point) { return {point.x, 0, point.y}; }
    /// Halves go to the even cell.
    static Int2 ToIndex(Vec3 position);

protected:
    GridObject() = default;

    /// From across and along its facing to the board's x and y.
    Int2 Turned(Int2 size) const { return IsVertical() ? size : Int2(size.y, size.x); }
};
