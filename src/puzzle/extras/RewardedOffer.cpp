/*
 * Switches an offer's button on or off, either at once or after a delay with a fade.
 */
#include "puzzle/extras/RewardedOffer.h"

#include "engine/base/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "widgets/family/UIButton.h"

namespace {

constexpr float c_FadeDuration = 0.5f;

}  // namespace

TimedSequence RewardedOffer::ActivateRVButton(bool isActive, float delay) {
    co_await Seconds(delay);
    GetButton().SetInteractibility(isActive);
    // Read after the delay, so the fade starts from the opacity shown at that moment and doesn't
    // jump.
    const float from = m_ButtonGroup->m_Alpha;
    const float to = isActive ? 1 : 0;
    for (float time = 0; time < c_FadeDuration;) {
        m_ButtonGroup->m_Alpha = Lerp(from, to, time / c_FadeDuration);
        time += FrameTime();
        co_await NextFrame();
    }
    // The loop's last step falls short of the target.
    m_ButtonGroup->m_Alpha = to;
}

void RewardedOffer::ResetButton(bool isInteractable, float opacity) {
    GetButton().SetInteractibility(isInteractable);
    m_ButtonGroup->m_Alpha = opacity;
}
