#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// A bar that fills over a minimum time, with a "Loading..." whose dots run until the time-out has passed too.
class LoadingBar : public Component {
public:
    Ref<Image> m_FillImage;  ///< Optional.
    Ref<Label> m_LoadingText;
    bool m_RemoteFetchCompleted = false;  ///< Cuts the time-out short.
    float m_TimeOutDuration = 3;
    float m_MinLoadingDuration = 3;

    void OnStart() override { StartSequence(LoadScene()); }

private:
    TimedSequence LoadScene();
};
