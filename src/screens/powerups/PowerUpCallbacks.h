#pragma once

#include <functional>

#include "core/data/PowerUpType.h"

class PowerUpUI;

/// Answers a use request: true when the power-up was spent.
using PowerUpResult = std::function<void(bool isUsed)>;
/// Asks the game to use a power-up. The game answers each request exactly once.
using PowerUpUseRequest = std::function<void(PowerUpUI& powerUp, PowerUpResult onResult)>;
/// Tells the game of a purchase that is already in the count. `cost` is the coins to take, or `c_PaidByVideo`.
using PowerUpPurchaseReport = std::function<void(int cost, int amount, PowerUpType type)>;

inline constexpr int c_PaidByVideo = -1;
