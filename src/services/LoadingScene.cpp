/*
 * Shows the loading canvas and raises the status change, then hides it when the timed sequence
 * ends.
 */
#include "services/LoadingScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void LoadingScene::OnStart() {
    ActivateLoadingScene(true);
    OnSceneLoadStatusChange.Raise(true);
    StartSequence(LoadScene());
}

void LoadingScene::ActivateLoadingScene(bool isActive) {
    OnSceneLoadStatusChange.Raise(isActive);
    m_LoadingCanvas->Object().SetActive(isActive);
}

TimedSequence LoadingScene::LoadScene() {
    float timeOut = 0;
    float loading = 0;
    // With 2 seconds for the bar and 4 for the time-out, a fetch done at 1 ends this at about 2,
    // one done at 3 at about 3, and none at about 4.
    do {
        co_await NextFrame();
        timeOut += FrameTime() / m_TimeOutDuration;
        loading += FrameTime() / m_MinLoadingDuration;
        if (m_FillImage) m_FillImage->m_FillAmount = loading;
    } while (loading < 1 || (timeOut < 1 && !m_RemoteFetchCompleted));
    ActivateLoadingScene(false);
}
