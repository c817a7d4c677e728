#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

class Image;
class Label;

namespace Kestrune::PuzzleProgressionMenu {

/// One node of the level map, with its two stretches of path.
class LevelIcon : public Component {
public:
    /// The top node has no path above it, and the bottom one none below.
    enum class Placement { top, middle, bottom };

    Ref<Image> m_UpperLine;
    Ref<Image> m_LowerLine;
    Ref<Image> m_LevelIcon;
    Ref<Label> m_LevelText;
    Color m_LockedColor{0.5f, 0.5f, 0.5f, 1};
    Color m_UnlockedColor = c_White;
    Sprite m_CurrentLevelSprite;
    Sprite m_NextLevelSprite;
    Sprite m_CompletedLevelSprite;
    Sprite m_CurrentLevelSprite_Hard;
    Sprite m_NextLevelSprite_Hard;
    Sprite m_CompletedLevelSprite_Hard;
    Sprite m_CompletedLine;
    Sprite m_NextLine;
    Ref<SceneObject> m_FeatureGroup;  ///< Shown for a level that brings a new element.
    Ref<Image> m_FeatureImage;
    Placement m_Placement = Placement::top;

    void SetCompletedLevel(int level, Placement placement, bool isHard, const Sprite& featureSprite);
    void SetCurrentLevel(int level, Placement placement, bool isHard, const Sprite& featureSprite);
    void SetNextLevel(int level, Placement placement, bool isHard, const Sprite& featureSprite);
    void SetPlacement(Placement placement);
    void SetLevelText(int level, Color color);

private:
    void SetSprites(const Sprite& node, const Sprite& upperLine, const Sprite& lowerLine, const Sprite& feature);
};

}  // namespace Kestrune::PuzzleProgressionMenu
