#pragma once

#include "widgets/family/ButtonPanel.h"

class Label;
class Rect;

namespace Kestrune::UI {

/// The main menu's start button, which names the level to play.
class StartFromMetaPanel : public ButtonPanel {
public:
    /// As a level: the one that was shown last.
    static constexpr int c_SameLevel = -1;

    Ref<Label> m_StartLevelText;
    Ref<Label> m_BuildLevelText;
    Ref<Rect> m_BuildLevelTransform;  ///< Holds the build line.

    /// Both levels count from 1.
    void Initialize(int level, bool showNextBuildLevel, int nextBuildLevel);

private:
    int m_LastLevel = 0;
};

}  // namespace Kestrune::UI
