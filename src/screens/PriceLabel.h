#pragma once

#include "engine/ui/Label.h"

/// White for a price that the player can pay, red for one that is short.
inline void ShowAffordability(Label& price, bool isAffordable) { price.m_Color = isAffordable ? c_White : c_Red; }
