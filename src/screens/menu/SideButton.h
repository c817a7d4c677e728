#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/AnimationCurve.h"

class Raycaster;
class Rect;

namespace Kestrune::UI {
class UIButton;
}

/// A bar that slides out from the side. It takes no touches while it moves.
class SideButton : public Component {
public:
    Ref<Kestrune::UI::UIButton> m_OpenButton;
    Ref<Kestrune::UI::UIButton> m_CloseButton;
    Ref<Raycaster> m_BarRaycaster;
    Ref<Rect> m_MovingBar;   ///< Closed at the anchored position (0, 0).
    Ref<Rect> m_OpenTarget;  ///< Its anchored position is the open one.
    float m_PanelOpenDuration = 0;
    AnimationCurve m_PanelOpenCurve;

    /// Closes every side bar.
    static inline StaticEvent<> OnSliceSelected;

    void OnStart() override { Initialize(); }

    /// Wires the buttons and opens the bar.
    void Initialize();
    void OpenSideButton() { Slide(true); }
    void CloseSideButton() { Slide(false); }
    TimedSequence OpenCloseBar(Vec2 targetAnchoredPos, float delay, Action onComplete);

private:
    void Slide(bool isOpening);

    SequenceHandle m_OpenCloseSequence;
};
