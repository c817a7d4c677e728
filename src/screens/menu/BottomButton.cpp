/*
 * Switches a menu tab between its selected and plain look, at once or animated. SetSelected drives
 * two tweens, one for the background's height and one for the fade of the selected look, and each
 * is killed before its successor starts. MoveYSequence is separate and moves the whole tab.
 */
#include "screens/menu/BottomButton.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Kestrune::UI {

void BottomButton::Initialize(bool isSelected) {
    m_InitialPositionY = m_DefaultIcon->Position().y;
    SetSelected(isSelected, true);
}

void BottomButton::SetSelected(bool isSelected, bool setInstant) {
    SetInteractibility(!isSelected);
    m_Canvas->m_SortingOrder = c_SortingOrder + (isSelected ? 1 : 0);

    const float height = m_DefaultBackgroundHeight + (isSelected ? m_SelectPositionYDiff : 0);
    const auto setHeight = [this](float value) { m_SelectedRect->SetHeight(value); };
    const auto showName = [this, isSelected] { m_NameText->Object().SetActive(isSelected); };
    // A tab selected again before its deselection has ended must keep its name, and its look.
    m_HeightTween.Kill();
    // A selected tab shows its name straight away, while an animated deselection hides it only
    // once the background has shrunk.
    if (setInstant || isSelected) showName();
    if (setInstant) {
        setHeight(height);
    } else {
        // Starts from the present height, so a change made halfway through the previous tween
        // doesn't jump.
        m_HeightTween = Tween::Value(*this, m_SelectedRect->Size().y, height, m_Duration, setHeight);
        if (!isSelected) m_HeightTween.OnComplete(showName);
    }
    SetSelectedAlpha(isSelected ? 1 : 0, setInstant);
}

void BottomButton::SetSelectedAlpha(float targetAlpha, bool isInstant) {
    // The object has to be active for the fade in to be seen, and after a fade out it is
    // deactivated only at the end. Killing the old tween keeps a late fade out from hiding a tab
    // that was selected again.
    if (targetAlpha == 1) m_SelectedCanvas->Object().SetActive(true);
    m_AlphaTween.Kill();
    m_AlphaTween = Tween::Fade(*m_SelectedCanvas, targetAlpha, isInstant ? 0 : m_Duration);
    if (targetAlpha == 0) m_AlphaTween.OnComplete(Bind([this] { m_SelectedCanvas->Object().SetActive(false); }));
}

TimedSequence BottomButton::MoveYSequence(float yPos) {
    const Vec3 start = Object().Position();
    const Vec3 end{start.x, yPos, start.z};
    for (float elapsed = 0; elapsed < m_Duration; elapsed += FrameTime()) {
        Object().SetPosition(Lerp(start, end, Clamp01(m_SelectCurve.Evaluate(elapsed / m_Duration))));
        co_await NextFrame();
    }
    // The loop ends without having drawn the final step, so the exact target is set here. With a
    // duration of 0 this is the only move, and the division above is never reached.
    Object().SetPosition(end);
}

}  // namespace Kestrune::UI
