/*
 * Advances the bar and its text frame by frame until the minimum time and the wait for the remote
 * fetch are both over.
 */
#include "widgets/animations/LoadingBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

constexpr float c_DotStep = 0.1f;  ///< Progress from one dot to the next.

}  // namespace

TimedSequence LoadingBar::LoadScene() {
    float progress = 0;
    float timeOutProgress = 0;
    int dotCount = 0;
    do {
        co_await NextFrame();
        progress += FrameTime() / m_MinLoadingDuration;
        timeOutProgress += FrameTime() / m_TimeOutDuration;
        if (m_FillImage) m_FillImage->m_FillAmount = Clamp01(progress);
        // Each step shows one to three dots: at progress 0.1 `dotCount` is 1, which gives two
        // dots, and at 0.3 it is 3, which gives one again.
        if (progress >= c_DotStep * static_cast<float>(dotCount)) {
            m_LoadingText->SetText("Loading" + std::string(dotCount % 3 + 1, '.'));
            ++dotCount;
        }
    } while (progress < 1 || (timeOutProgress < 1 && !m_RemoteFetchCompleted));
}
