#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Button;
class Image;

/// The dimmer behind a popup. It shows and hides its image by activating the image's object, so that object is a child
/// of this one, which stays active to run the fades.
class TransparentBackgroundController : public Component {
public:
    Color m_BackgroundColor;  ///< The full colour, taken from the image at creation.
    SequenceHandle m_FadeSequence;
    Ref<Image> m_Background;
    Ref<Button> m_Button;  ///< Optional. It takes clicks only once the dimmer is fully shown.

    void OnCreated() override;

    /// Replaces the running fade. Whether touches are blocked is the image's own setting, whatever `blockRaycast` is.
    void SetTransparentBackground(bool isActive, float duration, bool isInstant, bool blockRaycast);
    /// A fade in always begins from transparent; a fade out begins where the dimmer is.
    TimedSequence FadeSequence(float targetAlpha, float duration);

    /// These three do nothing without a button.
    void AddListener(Action listener);
    void RemoveListeners();
    void SetInteractibility(bool isInteractable);

private:
    void SetUp();
    void SetAlpha(float alpha);
    void Settle(float alpha);

    bool m_IsSetUp = false;
};
