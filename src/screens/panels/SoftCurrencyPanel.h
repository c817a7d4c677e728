#pragma once

#include "widgets/family/ButtonPanel.h"

class NumberCounter;
class Transform;

namespace Kestrune::UI {

/// The coin counter. It has one place on the gameplay screen and another in the main menu.
class SoftCurrencyPanel : public ButtonPanel {
public:
    Ref<NumberCounter> m_SoftCurrencyText;
    float m_SoftCurrencyRegisterDelay = 0;  ///< Seconds before a new amount starts counting.
    Ref<Transform> m_GameplayPosition;
    Ref<Transform> m_MainMenuPosition;
    float m_RepositionDuration = 0.35f;

    void SetLevelSoftCurrency(int value);
    /// An open or a close stops the glide, unless it scales an `m_OverrideRect`.
    void SetGameplayPosition() { GlideTo(*m_GameplayPosition); }
    void SetMainMenuPosition() { GlideTo(*m_MainMenuPosition); }

private:
    void GlideTo(const Transform& anchor);
};

}  // namespace Kestrune::UI
