#pragma once

#include <string>

#include "widgets/family/UIButton.h"
#include "widgets/family/UIPanel.h"

class Label;

namespace Kestrune::UI {

/// A panel with a text and an OK button.
class MessagePanel : public UIPanel {
public:
    Ref<UIButton> m_OkButton;  ///< Optional.
    Ref<Rect> m_TextHolder;
    Ref<Label> m_Text;

    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Action onClosed = {}) override;

    /// Pops the text holder in.
    void InitTextHolder();
    void SetText(std::string text);
};

}  // namespace Kestrune::UI
