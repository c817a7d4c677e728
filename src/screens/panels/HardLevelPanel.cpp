/*
 * Shows the hard level label on request and a popup that closes itself after a set time.
 */
#include "screens/panels/HardLevelPanel.h"

namespace Kestrune::UI {

void HardLevelPanel::SetupHardLevelText(bool isActive) {
    if (isActive) {
        m_HardLevelText->OpenPanel();
    } else {
        m_HardLevelText->ClosePanel();
    }
}

void HardLevelPanel::ActivateHardLevelPopUp() {
    // Without this, the earlier timer would close the popup too soon: activated at 0 and again at
    // 2 seconds, it should close at 5, not 3.
    m_PopUpSequence.Stop();
    m_PopUpSequence = StartSequence(PopUpSequence());
}

TimedSequence HardLevelPanel::PopUpSequence() {
    ShowHidePopUp(true);
    co_await Seconds(m_HardLevelPopUpDuration);
    ShowHidePopUp(false);
}

void HardLevelPanel::ShowHidePopUp(bool show) {
    if (show) {
        m_HardLevelPopUp->OpenPanel();
    } else {
        m_HardLevelPopUp->ClosePanel();
    }
    if (m_TransparentBackgroundControllerAdditional) {
        m_TransparentBackgroundControllerAdditional->SetTransparentBackground(show, m_ActivateDuration, false, true);
    }
}

}  // namespace Kestrune::UI
