/*
 * Slides a side bar between its closed and open positions. Both directions go through Slide, which
 * swaps the two buttons, blocks touches on the bar and starts OpenCloseBar, whose completion
 * callback lets touches through again.
 */
#include "screens/menu/SideButton.h"

#include "engine/ui/Raycaster.h"
#include "engine/ui/Rect.h"
#include "screens/TapFeedback.h"
#include "widgets/family/UIButton.h"

void SideButton::Initialize() {
    m_OpenButton->AddListener(Bind([this] { OpenSideButton(); }));
    m_CloseButton->AddListener(Bind([this] { CloseSideButton(); }));
    OpenSideButton();
    OnSliceSelected.Subscribe(this, &SideButton::CloseSideButton);
}

void SideButton::Slide(bool isOpening) {
    TapFeedback::Firm();
    TapFeedback::Click();
    m_OpenButton->SetActive(!isOpening);
    m_CloseButton->SetActive(isOpening);
    m_BarRaycaster->SetEnabled(false);

    // A slide still under way is stopped, or two sequences would move the bar at once. The new one
    // starts from wherever the bar stands.
    m_OpenCloseSequence.Stop();
    const Vec2 target = isOpening ? m_OpenTarget->AnchoredPosition() : Vec2(0);
    m_OpenCloseSequence = StartSequence(OpenCloseBar(target, 0, [this] { m_BarRaycaster->SetEnabled(true); }));
}

TimedSequence SideButton::OpenCloseBar(Vec2 targetAnchoredPos, float delay, Action onComplete) {
    co_await Seconds(delay);
    const Vec2 start = m_MovingBar->AnchoredPosition();
    for (float elapsed = 0; elapsed < m_PanelOpenDuration; elapsed += FrameTime()) {
        const float progress = Clamp01(m_PanelOpenCurve.Evaluate(elapsed / m_PanelOpenDuration));
        m_MovingBar->SetAnchoredPosition(Lerp(start, targetAnchoredPos, progress));
        co_await NextFrame();
    }
    // Lands exactly on the target whatever the frame times were; with a duration of 0 the bar
    // jumps there.
    m_MovingBar->SetAnchoredPosition(targetAnchoredPos);
    Invoke(onComplete);
}
