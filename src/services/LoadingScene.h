#pragma once

#include "engine/scene/Component.h"

class Canvas;
class Image;

/// Covers the start of the game while a bar fills. It loads nothing itself.
class LoadingScene : public Component {
public:
    Ref<Image> m_FillImage;  ///< May be absent.
    Ref<Canvas> m_LoadingCanvas;
    bool m_RemoteFetchCompleted = false;
    float m_TimeOutDuration = 4;     ///< Seconds, above 0: how long it waits for a remote fetch.
    float m_MinLoadingDuration = 2;  ///< Seconds, above 0: how long the bar takes, and the least that it stays.

    static inline StaticEvent<float> OnSceneLoadProgress;
    static inline StaticEvent<bool> OnSceneLoadStatusChange;

    void OnStart() override;

    void ActivateLoadingScene(bool isActive);
    void OnRemoteFetchCompleted(bool /*isSuccess*/) { m_RemoteFetchCompleted = true; }

private:
    TimedSequence LoadScene();
};
