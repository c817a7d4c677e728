#pragma once

/// The layers that the game puts objects on. Camera culling masks and input ray masks are made of these.
namespace Layers {

inline constexpr int c_Default = 0;     ///< Scenery, and boats that have left the board.
inline constexpr int c_Ball = 1;        ///< The shooter's balls.
inline constexpr int c_FrontPlane = 6;  ///< Rewards that fly in front of the interface.
inline constexpr int c_Confetti = 7;    ///< Has a camera of its own, far from the level.
inline constexpr int c_Board = 8;       ///< Boats on the board, with their passengers.

}  // namespace Layers
