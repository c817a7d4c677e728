#pragma once

#include "widgets/family/UIPanel.h"

namespace Kestrune::UI {

/// Holds the label and the popup of a hard level. It stays active, and is never opened itself.
class HardLevelPanel : public UIPanel {
public:
    Ref<UIPanel> m_HardLevelText;
    Ref<UIPanel> m_HardLevelPopUp;
    float m_HardLevelPopUpDuration = 3;
    Ref<TransparentBackgroundController> m_TransparentBackgroundControllerAdditional;  ///< Optional.

    void SetupHardLevelText(bool isActive);
    /// A popup that is already up stays, and its time starts again.
    void ActivateHardLevelPopUp();

private:
    TimedSequence PopUpSequence();
    void ShowHidePopUp(bool show);

    SequenceHandle m_PopUpSequence;
};

}  // namespace Kestrune::UI
