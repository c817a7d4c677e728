#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

/// The full-screen card that the local ad provider plays in place of a video. Its object is active while it shows.
class HouseCard final : public Component {
public:
    float m_Duration = 3;  ///< Seconds.
    Ref<Label> m_Status;
    Ref<Image> m_Progress;
    Ref<SceneObject> m_Ending;  ///< Appears when the countdown ends.
    Ref<Button> m_LinkButton;
    std::vector<Ref<Button>> m_CloseButtons;

    Event<> OnFinished;  ///< The countdown ended before the card was closed.
    Event<> OnClicked;
    Event<> OnClosed;

    void OnCreated() override;

    void Play(bool isRewarded);

private:
    TimedSequence CountDown(bool isRewarded);
    void Close();
};
