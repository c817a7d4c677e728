#pragma once

#include "scenes/screens/Sections.h"
#include "scenes/skin/Buttons.h"

/// The places in the strip along the top of the screen, left to right.
namespace ScreenSections::TopBar {

inline constexpr float c_PillHeight = 80;

constexpr Skin::Box Place(float x, Vec2 size) { return Skin::At(Anchor::c_Top, {x, -c_TopStrip}, size); }

inline constexpr Skin::Box c_Home = Place(-474, Skin::c_SquareButton);
inline constexpr Skin::Box c_Restart = Place(-360, Skin::c_SquareButton);
inline constexpr Skin::Box c_Lives = Place(-204, {188, c_PillHeight});
inline constexpr Skin::Box c_Level = Place(43, {282, c_PillHeight});
inline constexpr Skin::Box c_Coins = Place(302, {216, c_PillHeight});
inline constexpr Skin::Box c_Gear = Place(474, Skin::c_SquareButton);

/// Opposite the lives.
inline constexpr Skin::Box c_CoinsInMenu = Place(190, c_Coins.sizeDelta);
/// Hangs from the level number.
inline constexpr Skin::Box c_HardLabel = Skin::At(Anchor::c_Top, {c_Level.position.x, -110}, {150, 40});

}  // namespace ScreenSections::TopBar
