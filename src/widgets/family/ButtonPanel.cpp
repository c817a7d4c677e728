#include "widgets/family/ButtonPanel.h"

namespace Kestrune::UI {

void ButtonPanel::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    m_Button->SetInteractibility(true);
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
    SetDimmed(true);
}

void ButtonPanel::ClosePanel(bool isImmediate, Action onClosed) {
    m_Button->SetInteractibility(false);
    UIPanel::ClosePanel(isImmediate, std::move(onClosed));
    SetDimmed(false);
}

}  // namespace Kestrune::UI
