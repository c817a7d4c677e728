/*
 * Raises an icon and shows a background while it is selected. `Initialize` records the resting
 * height, from which `SetSelected` works out both positions, at once or with tweens.
 * `MoveYSequence` stands apart and moves this object along `m_SelectCurve`.
 */
#include "widgets/family/UIIcon.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrune::UI {
namespace {

void SetHeight(Transform& target, float y) {
    const Vec3 position = target.Position();
    target.SetPosition({position.x, y, position.z});
}

}  // namespace

void UIIcon::OnCreated() { Initialize(false); }

void UIIcon::Initialize(bool isSelected) {
    // The icon must be at rest here: one already raised from 100 to 160 would take 160 as its base
    // and rise to 220 when selected.
    m_InitialPositionY = m_Icon->Position().y;
    SetSelected(isSelected, true);
}

void UIIcon::SetSelected(bool isSelected, bool setInstant) {
    const float height = m_InitialPositionY + (isSelected ? m_SelectPositionYDiff : 0);
    CanvasGroup& background = *m_BackgroundSelected;
    if (setInstant) {
        SetHeight(*m_Icon, height);
        background.Object().SetActive(isSelected);
        if (isSelected) background.m_Alpha = 1;
        return;
    }

    Tween::Move(*m_Icon, Axis::Y, height, m_Duration).Eased(Ease::OutBack);
    if (isSelected) {
        background.Object().SetActive(true);
        background.m_Alpha = 0;
    }
    Tween::Fade(background, isSelected ? 1 : 0, m_Duration).OnComplete([&background, isSelected] {
        // The background stays active until its fade has ended, or it would vanish at once.
        if (!isSelected) background.Object().SetActive(false);
    });
}

TimedSequence UIIcon::MoveYSequence(float yPos) {
    const float start = Object().Position().y;
    for (float time = 0; time < m_Duration; time += FrameTime()) {
        const float height = Lerp(start, yPos, Clamp01(m_SelectCurve.Evaluate(time / m_Duration)));
        SetHeight(Object(), height);
        Log::Error("{} is at height {}", Object().Name(), height);
        co_await NextFrame();
    }
    // The loop ends without a step at the full duration, so the exact height is set here, whatever
    // the curve ends on.
    SetHeight(Object(), yPos);
}

}  // namespace Kestrune::UI
