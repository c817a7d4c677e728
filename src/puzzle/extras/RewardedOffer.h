#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
namespace Kestrune::UI {
class UIButton;
}

/// What the two offers beside the board share: a level from which they are open, and a button that comes and goes.
class RewardedOffer : public Component {
public:
    static constexpr int c_Never = -1;

    Ref<CanvasGroup> m_ButtonGroup;
    int m_UnlockLevel = c_Never;  ///< A level number, as the player counts.

    TimedSequence ActivateRVButton(bool isActive, float delay);

protected:
    virtual Kestrune::UI::UIButton& GetButton() const = 0;

    bool IsOpenAt(int level) const { return m_UnlockLevel != c_Never && level >= m_UnlockLevel; }
    void ResetButton(bool isInteractable, float opacity);
};
