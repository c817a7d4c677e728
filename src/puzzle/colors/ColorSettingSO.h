#pragma once

#include <algorithm>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "puzzle/colors/ItemColor.h"

class Item;
class World;

struct ColorSetting {
    ItemColor itemColor = ItemColor::NA;
    MaterialPtr materialPrimary;
    MaterialPtr materialSecondary;
    MaterialPtr materialTextured;
    Color mainColor;
    Template passengerTemplate;
};

/// Two colours that the shuffle doesn't show together while it has a choice.
struct ColorPair {
    ItemColor color1 = ItemColor::NA;
    ItemColor color2 = ItemColor::NA;
};

/// The first row of a colour, or else the first of all.
template <class Row>
const Row& RowOfColor(const std::vector<Row>& rows, ItemColor color) {
    const auto row = std::ranges::find(rows, color, &Row::itemColor);
    return row != rows.end() ? *row : rows.at(0);
}

/// The colour table of boats and passengers. It outlives the components that point to it.
struct ColorSettingSO {
    std::vector<ColorSetting> m_ColorSettings;
    std::vector<ColorPair> m_BadColorMatches;

    const ColorSetting& GetColorSetting(ItemColor color) const { return RowOfColor(m_ColorSettings, color); }
    /// A new passenger, painted. Absent for a colour that has no row or no template.
    Ref<Item> GetPassengerItem(World& world, ItemColor color) const;
    std::vector<ItemColor> GetBadMatchingColors(ItemColor checkColor) const;
};
