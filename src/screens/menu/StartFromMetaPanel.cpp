/*
 * Fills in the start button's level text and the optional build line, and opens and closes the
 * panel together with its button.
 */
#include "screens/menu/StartFromMetaPanel.h"

#include "engine/ui/Label.h"

namespace Kestrune::UI {

void StartFromMetaPanel::Initialize(int level, bool showNextBuildLevel, int nextBuildLevel) {
    // c_SameLevel keeps the stored level, so the build line can be refreshed by a caller that
    // doesn't pass the level again.
    if (level != c_SameLevel) m_LastLevel = level;
    m_StartLevelText->SetText(fmt::format("Level {}", m_LastLevel));

    m_BuildLevelTransform->Object().SetActive(showNextBuildLevel);
    if (showNextBuildLevel) {
        m_BuildLevelText->SetText(fmt::format("Complete <color=#FFE575>Level {}</color> to Build", nextBuildLevel));
    }
}

void StartFromMetaPanel::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    OpenWithButton(*m_Button, isImmediate, std::move(onOpened), delay);
}

void StartFromMetaPanel::ClosePanel(bool isImmediate, Action onClosed) {
    CloseWithButton(*m_Button, isImmediate, std::move(onClosed));
}

}  // namespace Kestrune::UI
