/*
 * Passes both calls to the button forms in `UIPanel`, which switch the button along with the panel
 * and its dimmer.
 */
#include "widgets/family/ButtonPanel.h"

namespace Kestrune::UI {

void ButtonPanel::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    OpenWithButton(*m_Button, isImmediate, std::move(onOpened), delay);
}

void ButtonPanel::ClosePanel(bool isImmediate, Action onClosed) {
    CloseWithButton(*m_Button, isImmediate, std::move(onClosed));
}

}  // namespace Kestrune::UI
