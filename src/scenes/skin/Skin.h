#pragma once

// The few pieces that every screen is made from.

#include "scenes/skin/Box.h"
#include "scenes/skin/Buttons.h"
#include "scenes/skin/Elements.h"
#include "scenes/skin/Popup.h"
