#pragma once

#include "engine/ui/Label.h"

/// White for a price that the player can pay. Otherwise red, and without the dark outline that would drown it.
inline void ShowAffordability(Label& price, bool isAffordable) {
    price.m_Color = isAffordable ? c_White : c_Red;
    price.m_OutlineColor.a = price.m_ShadowColor.a = isAffordable ? 1 : 0;
}
