#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Bounds.h"

/// The rectangle of an interface element. Its pivot is the object's origin, so the transform alone says where it is and
/// may be moved, scaled and tweened like any other. Anchors tie it to its parent's rectangle: when that changes, this
/// one follows at once. A parent with no rectangle counts as a point.
///
///     Rect::AddChild(bar, "Gear").Place(Anchor::c_TopRight, {-90, -90}, {120, 120}).Object().Add<Image>();
class Rect final : public Component {
public:
    /// The object's rectangle. One that has none gets one, of no size, at the centre of its parent's.
    static Rect& Of(SceneObject& object);
    static Rect& AddChild(SceneObject& parent, std::string name) { return Of(parent.AddChild(std::move(name))); }

    /// A fixed size, with the pivot `position` away from one point of the parent.
    Rect& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Covers the parent, less a margin at each side.
    Rect& Stretch(Vec2 margin = {0, 0});

    /// Shares of the parent. Along an axis where they differ, the rectangle stretches with the parent. Both setters
    /// keep the anchored position and the size delta.
    Rect& SetAnchors(Vec2 min, Vec2 max);
    Rect& SetPivot(Vec2 pivot);

    Vec2 Size() const { return m_Size; }
    /// With the anchors as they are.
    Rect& SetSize(Vec2 size);
    Rect& SetWidth(float width) { return SetSize({width, m_Size.y}); }
    Rect& SetHeight(float height) { return SetSize({m_Size.x, height}); }
    /// How much larger it is than the span between its anchors.
    Rect& SetSizeDelta(Vec2 sizeDelta);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    Rect& SetAnchoredPosition(Vec2 position);

    Bounds LocalBounds() const { return {-m_Size * m_Pivot, m_Size * (1.f - m_Pivot)}; }
    /// The upright box around it. On an overlay that is in screen pixels.
    Bounds WorldBounds() const;

    void OnCreated() override { Refresh(); }
    void OnParentChanged() override;

private:
    Bounds AnchorBounds() const;
    void Refresh();

    Vec2 m_AnchorMin = Anchor::c_Center;
    Vec2 m_AnchorMax = Anchor::c_Center;
    Vec2 m_Pivot = Anchor::c_Center;
    Vec2 m_SizeDelta{0, 0};

    Vec2 m_Size{0, 0};
    Vec2 m_AnchorPoint{0, 0};  ///< The local position at which the anchored position is zero.
    Bounds m_KnownBounds;      ///< What the children were last fitted to.
};
