#pragma once

#include "screens/KRUProjectDebugger.h"
#include "screens/UIManager.h"

// Each function builds one section of the interface, and fills in the screen manager's references to it.
namespace ScreenSections {

using Kestrune::Core::UIManager;

/// The sorting orders, back to front. The win, fail and refill popups are raised above all of these when they open.
namespace Order {

inline constexpr int c_Hud = 100;
inline constexpr int c_Guides = 190;
inline constexpr int c_Focus = 200;
/// The magnet's warnings, over the power-up that its guide still holds in focus as it fades out.
inline constexpr int c_Warnings = 205;
/// The tutorial's hand and lesson card, over the power-up guides and the power-ups that they lift into focus.
inline constexpr int c_Tutorial = 210;
inline constexpr int c_HardLevel = 220;
inline constexpr int c_MainMenu = 290;  ///< Its tabs are at 300 and 301.
inline constexpr int c_Counters = 305;  ///< Coins and lives, which the main menu shares with the gameplay screen.
inline constexpr int c_LevelMap = 310;
inline constexpr int c_Offers = 320;
inline constexpr int c_Unlock = 330;  ///< Waits beneath a boss offer that comes with it.
inline constexpr int c_Boss = 340;
inline constexpr int c_Debug = 380;
inline constexpr int c_PopUps = 390;

}  // namespace Order

/// The heights of the middles of the HUD's two strips, from the screen's top and from its bottom.
inline constexpr float c_TopStrip = 66;
inline constexpr float c_BottomStrip = 220;

// `hud` is the portrait column of the regular interface.

/// Returns the coin on the counter.
SceneObject& AddTopBar(SceneObject& hud, UIManager& manager);
void AddHardLevelNotices(SceneObject& root, SceneObject& hud, UIManager& manager);
void AddSettings(SceneObject& root, SceneObject& hud, UIManager& manager);
void AddLives(SceneObject& root, SceneObject& hud, UIManager& manager);
void AddPowerUps(SceneObject& root, SceneObject& hud, UIManager& manager);
void AddBossScreens(SceneObject& root, SceneObject& hud, UIManager& manager);
void AddOfferConfirmations(SceneObject& root, UIManager& manager);
void AddWinPopup(SceneObject& root, UIManager& manager);
void AddFailPopup(SceneObject& root, UIManager& manager);
void AddMainMenu(SceneObject& root, UIManager& manager);
void AddLevelMap(SceneObject& root, UIManager& manager);
Kestrune::Core::KRUProjectDebugger& AddDebugPanel(SceneObject& root, bool isEnabled);

}  // namespace ScreenSections
