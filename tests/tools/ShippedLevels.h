#pragma once

#include "drive/Driver.h"
#include "levels/Campaign.h"

inline std::string ShippedPathOf(int number) { return "levels/" + FileNameOf(number); }
inline LevelFile ShippedLevel(int number) { return LevelFile::Read(ShippedPathOf(number)); }

/// Few frames keep these long games quick.
constexpr float c_FramesPerSecondOfLongGames = 20;

/// Does what a player does before the first tap: takes on a boss, claims a gift, and lets the notices go by.
inline void GetToTheBoard(Driver& game) {
    constexpr double c_NoticeTime = 3;
    for (bool hasPressed = true; hasPressed;) {
        game.Wait(c_NoticeTime);
        hasPressed = false;
        for (const char* button : {"boss-accept", "claim"}) {
            if (hasPressed || !game.CanPress(button)) continue;
            game.Press(button);
            hasPressed = true;
        }
    }
}
