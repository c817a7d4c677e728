#pragma once

#include "puzzle/colors/ItemColor.h"

class Random;
struct ColorSettingSO;

/// Gives each of a level's colours a palette colour of its own, avoiding the table's bad pairs for as long as it can.
ColorMap DrawShownColors(const std::vector<ItemColor>& levelColors, const ColorSettingSO& table, Random& random);

/// A colour that is missing from the map stays as it is.
ItemColor ShownColor(const ColorMap& map, ItemColor color);
