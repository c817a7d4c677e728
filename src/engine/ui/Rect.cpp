/*
 * Works out a rectangle from its parent's, its anchors, pivot and size delta. Changes to these go
 * through Refresh, which moves the object along with its anchor point, sets the size and passes on
 * to the children only if the local bounds have changed.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Label.h"

Rect& Rect::Of(SceneObject& object) {
    if (const Ref<Rect> existing = object.Get<Rect>()) return *existing;
    Rect& rect = object.Add<Rect>();
    rect.Refresh();
    return rect;
}

Rect& Rect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    // Only stored here: SetAnchors applies it, so the children are fitted once.
    m_SizeDelta = size;
    return SetAnchors(anchor, anchor).SetAnchoredPosition(position);
}

Rect& Rect::Stretch(Vec2 margin) {
    m_SizeDelta = -2.f * margin;
    // A margin of 10 in a parent 200 wide gives a width of 180. A pivot of 0 then stands 10 from
    // the left edge, and one of 0.5 stays in the middle, since 10 * (1 - 1) = 0.
    return SetAnchors(Anchor::c_BottomLeft, Anchor::c_TopRight).SetAnchoredPosition(margin * (1.f - 2.f * m_Pivot));
}

Rect& Rect::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Refresh();
    return *this;
}

Rect& Rect::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    Refresh();
    return *this;
}

Rect& Rect::SetSize(Vec2 size) { return size == m_Size ? *this : SetSizeDelta(size - AnchorBounds().Size()); }

Rect& Rect::SetSizeDelta(Vec2 sizeDelta) {
    m_SizeDelta = sizeDelta;
    Refresh();
    return *this;
}

Vec2 Rect::AnchoredPosition() const { return Vec2(Object().LocalPosition()) - m_AnchorPoint; }

Rect& Rect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({m_AnchorPoint + position, Object().LocalPosition().z});
    return *this;
}

Bounds Rect::WorldBounds() const {
    Quad corners = LocalBounds().Corners();
    for (Vec3& corner : corners) corner = Object().PointToWorld(corner);
    return Bounds::Around(corners);
}

void Rect::OnParentChanged() {
    // Re-parenting has already chosen where the object stands: the new anchors must not move it.
    m_AnchorPoint = AnchorBounds().At(m_Pivot);
    Refresh();
}

Bounds Rect::AnchorBounds() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<Rect> parentRect = parent ? parent->Get<Rect>() : Ref<Rect>();
    const Bounds outer = parentRect ? parentRect->LocalBounds() : Bounds();
    return {outer.At(m_AnchorMin), outer.At(m_AnchorMax)};
}

void Rect::Refresh() {
    const Bounds anchors = AnchorBounds();
    if (const Vec2 anchorPoint = anchors.At(m_Pivot); anchorPoint != m_AnchorPoint) {
        // Read against the old anchor point and written back against the new one, which moves the
        // object by the difference between them.
        const Vec2 position = AnchoredPosition();
        m_AnchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }
    m_Size = anchors.Size() + m_SizeDelta;

    // The bounds are measured from the pivot, so a new pivot gets past this check even when the
    // size is the same.
    if (LocalBounds() == m_KnownBounds) return;
    m_KnownBounds = LocalBounds();
    if (const Ref<Label> label = Object().Get<Label>()) label->MarkChanged();
    for (SceneObject* child : Object().Children()) {
        if (const Ref<Rect> rect = child->Get<Rect>()) rect->Refresh();
    }
}
