/*
 * Builds the whole interface under one object that carries the screen manager: the HUD column and
 * the focus layer come first because the manager and the sections use them, then each section adds
 * its screens and gives the manager its references.
 */
#include "scenes/screens/Screens.h"

#include "engine/ui/CanvasGroup.h"
#include "scenes/screens/Sections.h"
#include "scenes/skin/Box.h"

Screens BuildScreens(SceneObject& root, const ScreenOptions& options) {
    using namespace ScreenSections;

    SceneObject& screens = root.AddChild("Screens");
    UIManager& manager = screens.Add<UIManager>();

    SceneObject& hud = Skin::AddColumn(Skin::AddScreen(screens, "Hud", Order::c_Hud));
    manager.m_RegularGroup = hud.Add<CanvasGroup>();
    manager.m_FocusGroup = Skin::AddColumn(Skin::AddScreen(screens, "Focus", Order::c_Focus));

    SceneObject& coinTarget = AddTopBar(hud, manager);
    AddHardLevelNotices(screens, hud, manager);
    AddSettings(screens, hud, manager);
    // Without these options the sections aren't built, so nothing here fills the manager's
    // references to them.
    if (options.hasLives) AddLives(screens, hud, manager);
    if (options.hasPowerUps) AddPowerUps(screens, hud, manager);
    AddBossScreens(screens, hud, manager);
    AddOfferConfirmations(screens, manager);
    AddWinPopup(screens, manager);
    AddFailPopup(screens, manager);
    AddMainMenu(screens, manager);
    AddLevelMap(screens, manager);
    return {manager, AddDebugPanel(screens, options.hasDebugPanel), coinTarget};
}
