/*
 * Fades the image behind a popup in and out. `SetTransparentBackground` stops the running fade,
 * then either settles at once or starts `FadeSequence`, which moves the alpha through
 * `SmoothFade`. Both ways end in `Settle`, which brings the alpha, the image's active state and
 * the button into line.
 */
#include "widgets/family/TransparentBackgroundController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "widgets/animations/SmoothFade.h"

void TransparentBackgroundController::OnCreated() { SetUp(); }

void TransparentBackgroundController::SetTransparentBackground(bool isActive, float duration, bool isInstant,
                                                               bool /*blockRaycast*/) {
    // The target alpha below needs the recorded colour, so the set-up has to come first.
    SetUp();
    const float targetAlpha = isActive ? m_BackgroundColor.a : 0;
    m_FadeSequence.Stop();
    // An inactive object can't host a fade, and must not be left as it was.
    if (isInstant || !Object().IsActiveInScene()) {
        Settle(targetAlpha);
    } else {
        m_FadeSequence = StartSequence(FadeSequence(targetAlpha, duration));
    }
    // A fade out settles only at its end, so clicks are shut off here, at its start.
    if (!isActive) SetInteractibility(false);
}

TimedSequence TransparentBackgroundController::FadeSequence(float targetAlpha, float duration) {
    if (targetAlpha != 0) SetAlpha(0);
    m_Background->Object().SetActive(true);
    const float startAlpha = m_Background->m_Color.a;
    auto fade = SmoothFade(&GetWorld(), startAlpha, targetAlpha, duration, [this](float alpha) { SetAlpha(alpha); });
    co_await fade;
    // `SmoothFade` leaves out the end value. Without this a faded-out image would stay active, and
    // a faded-in one would never take clicks.
    Settle(targetAlpha);
}

void TransparentBackgroundController::AddListener(Action listener) {
    if (m_Button) m_Button->OnClick.Subscribe(std::move(listener));
}

void TransparentBackgroundController::RemoveListeners() {
    if (m_Button) m_Button->OnClick.Clear();
}

void TransparentBackgroundController::SetInteractibility(bool isInteractable) {
    if (m_Button) m_Button->m_IsInteractable = isInteractable;
}

// A panel may ask for its dimmer before the dimmer's creation step.
void TransparentBackgroundController::SetUp() {
    if (std::exchange(m_IsSetUp, true)) return;
    // Read before `Settle(0)` clears the image's alpha, or the full colour would be lost.
    m_BackgroundColor = m_Background->m_Color;
    Settle(0);
}

void TransparentBackgroundController::SetAlpha(float alpha) {
    m_Background->m_Color = m_BackgroundColor.WithAlpha(alpha);
}

void TransparentBackgroundController::Settle(float alpha) {
    SetAlpha(alpha);
    m_Background->Object().SetActive(alpha != 0);
    SetInteractibility(alpha != 0);
}
