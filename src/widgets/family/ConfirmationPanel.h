#pragma once

#include "widgets/family/MessagePanel.h"

namespace Kestrune::UI {

/// A message that can be turned down.
class ConfirmationPanel : public MessagePanel {
public:
    Ref<UIButton> m_CancelButton;
};

}  // namespace Kestrune::UI
