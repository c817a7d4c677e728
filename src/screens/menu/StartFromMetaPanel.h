#pragma once

#include "widgets/family/UIButton.h"
#include "widgets/family/UIPanel.h"

class Label;
class Rect;

namespace Kestrune::UI {

/// The main menu's start button, which names the level to play. Its button is interactable while it is open.
class StartFromMetaPanel : public UIPanel {
public:
    /// As a level: the one that was shown last.
    static constexpr int c_SameLevel = -1;

    Ref<UIButton> m_Button;
    Ref<Label> m_StartLevelText;
    Ref<Label> m_BuildLevelText;
    Ref<Rect> m_BuildLevelTransform;  ///< Holds the build line.

    /// Both levels count from 1.
    void Initialize(int level, bool showNextBuildLevel, int nextBuildLevel);

    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Action onClosed = {}) override;

private:
    int m_LastLevel = 0;
};

}  // namespace Kestrune::UI
