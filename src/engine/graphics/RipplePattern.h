#pragma once

#include "engine/graphics/Texture.h"

/// The repeating texture that water is shaded from. Red is a net of light, as on the floor of a pool; green is broad,
/// soft patches; blue is scattered wavelets.
TexturePtr MakeRipplePattern();
