/*
 * Names the shared colours as compile-time constants, so that other constants can be worked out
 * from them, as the puzzle scene does for its picker shade with c_Ink.
 */
#pragma once

#include "engine/base/Color.h"

/// The colours that the harbour and the interface share.
namespace Palette {

inline constexpr Color c_Red = Color::Hex(0xF0403C);
inline constexpr Color c_Green = Color::Hex(0x1FA84F);
inline constexpr Color c_Blue = Color::Hex(0x2456E6);
inline constexpr Color c_Orange = Color::Hex(0xFF8A1E);
inline constexpr Color c_Pink = Color::Hex(0xFF86C8);
inline constexpr Color c_Purple = Color::Hex(0x8E44E0);
inline constexpr Color c_LightGreen = Color::Hex(0xB4EC4A);
inline constexpr Color c_Brown = Color::Hex(0x8A5632);
inline constexpr Color c_Cyan = Color::Hex(0x7DF4F0);
inline constexpr Color c_Yellow = Color::Hex(0xFFDD2E);
// A pale grey that gets drawn, not a transparent colour.
inline constexpr Color c_Colorless = Color::Hex(0xE9EDF0);

inline constexpr Color c_Ink = Color::Hex(0x17324F);
inline constexpr Color c_Paper = Color::Hex(0xFFF6E2);
inline constexpr Color c_ShallowSea = Color::Hex(0x49CBE3);
inline constexpr Color c_DeepSea = Color::Hex(0x1B8FCB);

}  // namespace Palette
