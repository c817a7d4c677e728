#pragma once

#include "engine/scene/Component.h"
#include "engine/time/AnimationCurve.h"

class CanvasGroup;
class Transform;

namespace Kestrune::UI {

/// An icon that rises over a background while it is selected.
class UIIcon : public Component {
public:
    SequenceHandle m_SelectSequence;
    float m_InitialPositionY = 0;      ///< The icon's world height when it isn't selected; filled in at creation.
    float m_SelectPositionYDiff = 60;  ///< In world units.
    float m_Duration = 0.2f;
    AnimationCurve m_SelectCurve;  ///< Of `MoveYSequence`.
    Ref<Transform> m_Icon;
    Ref<CanvasGroup> m_BackgroundSelected;

    void OnCreated() override;

    void Initialize(bool isSelected);
    void SetSelected(bool isSelected, bool setInstant);
    /// Moves this object, not `m_Icon`, to a world height.
    TimedSequence MoveYSequence(float yPos);
};

}  // namespace Kestrune::UI
