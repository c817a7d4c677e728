#pragma once

#include <vector>

#include "widgets/family/UIPanel.h"

class Label;

namespace Kestrune::UI {

/// The progress row of a chapter.
struct SubLevelObject {
    Ref<SceneObject> progressionIcon;
    std::vector<Ref<SceneObject>> subLevelIcons;
};

/// The level number.
class LevelPanel : public UIPanel {
public:
    Ref<Label> m_LevelText;
    std::vector<SubLevelObject> m_SubLevelObjects;  ///< For chapters of one level, of two, and so on.

    /// `index` counts from 0.
    void SetLevelText(int index);
    void SetSubLevel(int subLevelIndex, int maxSubLevelCount);
};

}  // namespace Kestrune::UI
