/*
 * Sets out a row in two passes over the same items: the first adds up the widths that are fixed
 * and those that can yield, and the second sizes the labels and places the items from left to
 * right.
 */
#include "engine/ui/RowLayout.h"

#include "engine/ui/Label.h"

namespace {

template <class Visit>
void ForEachItem(const SceneObject& row, Visit visit) {
    for (const SceneObject* child : row.Children()) {
        if (!child->IsActive()) continue;
        if (const Ref<Rect> item = child->Get<Rect>()) visit(*item, child->Get<Label>().Get());
    }
}

bool GivesWay(const Label* label) { return label && label->m_Overflow == Label::Overflow::ShrinkToFit; }

}  // namespace

void RowLayout::Arrange() {
    // Each item adds a spacing, one too many: three items at 10 apart come to 20.
    float rigid = -m_Spacing;
    float yielding = 0;
    ForEachItem(Object(), [&](const Rect& item, const Label* label) {
        (GivesWay(label) ? yielding : rigid) += label ? label->PreferredWidth() : item.Size().x;
        rigid += m_Spacing;
    });

    const Bounds row = Rect::Of(Object()).LocalBounds();
    const float room = row.Size().x;
    // With room for 300, 100 rigid and 400 yielding, labels get half their width. If the rigid
    // part alone fills the room, nothing is squeezed.
    const float squeeze = yielding > 0 && room > rigid ? std::min((room - rigid) / yielding, 1.f) : 1;
    float left = row.min.x + (room - rigid - yielding * squeeze) * m_Alignment;
    ForEachItem(Object(), [&](Rect& item, const Label* label) {
        if (label) item.SetWidth(label->PreferredWidth() * (GivesWay(label) ? squeeze : 1));
        const Vec3 position = item.Object().LocalPosition();
        item.Object().SetLocalPosition({left - item.LocalBounds().min.x, position.y, position.z});
        left += item.Size().x + m_Spacing;
    });
}
