/*
 * Switches the optional OK button along with the panel. The text and its pop are separate calls
 * for the owner to make.
 */
#include "widgets/family/MessagePanel.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace Kestrune::UI {
namespace {

constexpr float c_TextPopDuration = 0.3f;

}  // namespace

void MessagePanel::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
    if (m_OkButton) m_OkButton->SetInteractibility(true);
}

void MessagePanel::ClosePanel(bool isImmediate, Action onClosed) {
    UIPanel::ClosePanel(isImmediate, std::move(onClosed));
    // The base close has already told the dimmer to hide; this replaces that with a timed fade,
    // even after an immediate close.
    SetDimmed(false);
    if (m_OkButton) m_OkButton->SetInteractibility(false);
}

void MessagePanel::InitTextHolder() {
    SceneObject& holder = m_TextHolder->Object();
    holder.SetActive(true);
    holder.SetLocalScale(0);
    // `OutBack` runs a little past full size before it settles, which makes the pop.
    Tween::Scale(holder, 1, c_TextPopDuration).Eased(Ease::OutBack);
}

void MessagePanel::SetText(std::string text) { m_Text->SetText(std::move(text)); }

}  // namespace Kestrune::UI
