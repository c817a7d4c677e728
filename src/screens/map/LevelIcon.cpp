/*
 * Dresses one map node as completed, current or still to come. The three setters take the same
 * steps and differ in the number's colour, the node sprite and the two path sprites. The current
 * node is where the path changes: its lower line is the completed one and its upper line the next
 * one, so it joins up with the neighbours on both sides.
 */
#include "screens/map/LevelIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Kestrune::PuzzleProgressionMenu {

void LevelIcon::SetCompletedLevel(int level, Placement placement, bool isHard, const Sprite& featureSprite) {
    SetLevelText(level, m_UnlockedColor);
    SetSprites(isHard ? m_CompletedLevelSprite_Hard : m_CompletedLevelSprite, m_CompletedLine, m_CompletedLine,
               featureSprite);
    SetPlacement(placement);
}

void LevelIcon::SetCurrentLevel(int level, Placement placement, bool isHard, const Sprite& featureSprite) {
    SetLevelText(level, m_UnlockedColor);
    SetSprites(isHard ? m_CurrentLevelSprite_Hard : m_CurrentLevelSprite, m_NextLine, m_CompletedLine, featureSprite);
    SetPlacement(placement);
}

void LevelIcon::SetNextLevel(int level, Placement placement, bool isHard, const Sprite& featureSprite) {
    SetLevelText(level, m_LockedColor);
    SetSprites(isHard ? m_NextLevelSprite_Hard : m_NextLevelSprite, m_NextLine, m_NextLine, featureSprite);
    SetPlacement(placement);
}

// Hides the stretch of path that would lead off the end of the map; a middle node shows both.
void LevelIcon::SetPlacement(Placement placement) {
    m_Placement = placement;
    m_UpperLine->Object().SetActive(placement != Placement::top);
    m_LowerLine->Object().SetActive(placement != Placement::bottom);
}

void LevelIcon::SetLevelText(int level, Color color) {
    m_LevelText->SetText(std::to_string(level));
    m_LevelText->m_Color = color;
}

void LevelIcon::SetSprites(const Sprite& node, const Sprite& upperLine, const Sprite& lowerLine,
                           const Sprite& feature) {
    m_LevelIcon->m_Sprite = node;
    m_UpperLine->m_Sprite = upperLine;
    m_LowerLine->m_Sprite = lowerLine;
    // An empty sprite means the level has no feature. The group is then left in the state it
    // already has, because this method only ever switches it on.
    if (!feature) return;
    m_FeatureGroup->SetActive(true);
    m_FeatureImage->m_Sprite = feature;
}

}  // namespace Kestrune::PuzzleProgressionMenu
