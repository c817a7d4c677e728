/*
 * Walks the active children that have a rectangle, adding up the depth reached, and sets the
 * heights from it.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/ui/Rect.h"

void VerticalLayout::Arrange() {
    float depth = m_TopPadding;
    float gap = 0;
    for (const SceneObject* child : Object().Children()) {
        const Ref<Rect> item = child->Get<Rect>();
        if (!item || !child->IsActive()) continue;
        // The gap is 0 before the first item, so heights of 20 and 30 with a spacing of 5 take 55.
        depth += std::exchange(gap, m_Spacing);
        const Bounds bounds = item->LocalBounds();
        item->Place(Anchor::c_Top, {-bounds.Center().x, -depth - bounds.max.y}, item->Size());
        depth += item->Size().y;
    }
    Rect::Of(Object()).SetHeight(depth + m_BottomPadding);
    if (m_Frame) m_Frame->SetHeight(depth + m_BottomPadding);
}
