#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

class Label;

/// The text with a line break before its middle word. A single word stays as it is.
std::string BrokenInTwo(std::string_view text);

/// The size of a bubble or toast around the present text of a label on an overlay, margins included. A text that spans
/// two thirds of the screen or more is measured as two lines.
Vec2 MessageSize(const Label& label);
