#pragma once

#include "engine/base/Color.h"
#include "widgets/family/UIButton.h"

class Image;

namespace Kestrune::UI {

/// An on/off switch. It only shows a state: whoever listens to its clicks keeps it.
class UILever : public UIButton {
public:
    Color m_ActiveColor;
    Color m_DeActiveColor;
    Ref<Rect> m_ToggleLever;  ///< The knob. It mirrors about its anchor: right for on, left for off.
    Ref<Image> m_ToggleBackground;

    void SetOnOff(bool turnOn);
};

}  // namespace Kestrune::UI
