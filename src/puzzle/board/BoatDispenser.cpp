/*
 * Hides a queue of boats and lets them out from the front. DispenseItem removes the front boat,
 * sets it at the start point and glides it out, and SetUndoEffect returns that same boat to the
 * front. The undo works only while the last release is remembered, and OnMove, heard while the
 * dispenser is enabled, clears it. The feed list has to be set before Initialize, which hides its
 * boats and shows their number.
 */
#include "puzzle/board/BoatDispenser.h"

#include "engine/ui/Label.h"
#include "puzzle/board/GridItem.h"

namespace {

constexpr float c_GlideDuration = 0.5f;
constexpr float c_UndoDuration = 0.2f;

}  // namespace

void BoatDispenser::OnEnabled() { OnMove.Subscribe(this, &BoatDispenser::CheckLastAction); }

void BoatDispenser::OnDisabled() { OnMove.Unsubscribe(this); }

void BoatDispenser::Initialize() {
    UpdateAmountText();
    m_AmountText->Object().SetRotation(Euler(90, 0, 0));
    for (const Ref<GridItem>& boat : m_DispenserFeedList) boat->Object().SetActive(false);
}

void BoatDispenser::UpdateAmountText() { m_AmountText->SetText(std::to_string(m_DispenserFeedList.size())); }

Int2 BoatDispenser::GetNextBoatSize() const {
    return m_DispenserFeedList.empty() ? GetSize() : Turned(m_DispenserFeedList.front()->m_Size);
}

Int2 BoatDispenser::GetNextBoatIndex() const {
    if (m_DispenserFeedList.empty()) return m_Index;
    // A boat's index is its lowest corner, so the backward case must also step over the boat's own
    // length. Along the axis, with a size and a model of 2 and a boat of 3, the offset is 2 - 2 -
    // 3 = -3, and the boat fills cells -3 to -1.
    const Int2 offset = IsFacingForward() ? m_DispenserModelSize : GetSize() - m_DispenserModelSize - GetNextBoatSize();
    return m_Index + offset * Turned({0, 1});
}

Ref<GridItem> BoatDispenser::DispenseItem() {
    if (m_DispenserFeedList.empty()) return {};
    GridItem& boat = *m_DispenserFeedList.front();
    // Must precede the erase, since GetNextBoatIndex reads the front of the queue.
    boat.m_Index = GetNextBoatIndex();
    m_LastMoveDispensedItem = boat;
    m_DispenserFeedList.erase(m_DispenserFeedList.begin());
    UpdateAmountText();

    const int length = boat.GetSize().y;  // As it lay in the queue, before it turns.
    // A collider that wakes is first seen where it stands at the next physics step, so the jump from its place in the
    // queue to the start point sweeps over no key.
    boat.Object().SetActive(true);
    boat.Object().SetRotation(m_BoatStartPos->Rotation());
    boat.Object().SetPosition(m_BoatStartPos->Position());
    // Runs from the dispenser's middle to the boat's. With a model and a size of 2 and a boat of
    // 4, it is 2 + (4 - 2) / 2 = 3.
    const float reach = static_cast<float>(m_DispenserModelSize.y) + static_cast<float>(length - m_Size.y) / 2;
    boat.Glide(Object().Position() + Object().Forward() * reach, Object().Rotation(), c_GlideDuration);
    return boat;
}

void BoatDispenser::SetUndoEffect() {
    const Ref<GridItem> boat = m_LastMoveDispensedItem;
    if (!boat) return;
    m_DispenserFeedList.insert(m_DispenserFeedList.begin(), boat);
    SceneObject& object = boat->Object();
    // The boat is back in the queue at once but stays visible until it has slid home.
    Tween::Move(object, Object().Position(), c_UndoDuration).OnComplete([&object] { object.SetActive(false); });
    UpdateAmountText();
}
