/*
 * Shows an on or off state by colour and knob position.
 */
#include "widgets/family/UILever.h"

#include <cmath>

#include "engine/ui/Image.h"

namespace Kestrune::UI {

void UILever::SetOnOff(bool turnOn) {
    m_ToggleBackground->m_Color = turnOn ? m_ActiveColor : m_DeActiveColor;
    const Vec2 knob = m_ToggleLever->AnchoredPosition();
    // Dropping the sign makes repeats harmless: -20 turned on gives 20, and then 20 again.
    const float reach = std::abs(knob.x);
    m_ToggleLever->SetAnchoredPosition({turnOn ? reach : -reach, knob.y});
}

}  // namespace Kestrune::UI
