#pragma once

#include "engine/tween/Tween.h"
#include "widgets/family/UIButton.h"

class Canvas;
class CanvasGroup;
class Image;
class Label;
class Rect;

namespace Kestrune::UI {

/// A tab of the main menu. The selected one stands taller, in front of its neighbours, and takes no taps.
class BottomButton : public UIButton {
public:
    static constexpr int c_SortingOrder = 300;  ///< One more while selected.

    SequenceHandle m_SelectSequence;
    float m_InitialPositionY = 0;      ///< The icon's world height; filled in by `Initialize`.
    float m_SelectPositionYDiff = 60;  ///< How much taller the selected background is.
    float m_Duration = 0.2f;
    float m_DefaultBackgroundHeight = 250;
    AnimationCurve m_SelectCurve;  ///< Of `MoveYSequence`.
    Ref<Transform> m_DefaultIcon;
    Ref<Image> m_DefaultBackground;
    Ref<Label> m_NameText;              ///< Shown only while selected.
    Ref<CanvasGroup> m_SelectedCanvas;  ///< The selected look.
    Ref<Rect> m_SelectedRect;           ///< The background that grows.
    Ref<Canvas> m_Canvas;

    void OnCreated() override {}

    void Initialize(bool isSelected);
    void SetSelected(bool isSelected, bool setInstant);
    /// Even the instant form takes effect only with the next update of the tweens.
    void SetSelectedAlpha(float targetAlpha, bool isInstant);
    /// Moves the tab to a world height.
    TimedSequence MoveYSequence(float yPos);

private:
    Tween m_HeightTween;
    Tween m_AlphaTween;
};

}  // namespace Kestrune::UI
