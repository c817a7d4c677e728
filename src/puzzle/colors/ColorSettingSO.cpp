/*
 * Creates passengers from the colour table and lists the colours that clash with a given one.
 */
#include "puzzle/colors/ColorSettingSO.h"

#include "engine/scene/World.h"
#include "puzzle/quay/Item.h"

Ref<Item> ColorSettingSO::GetPassengerItem(World& world, ItemColor color) const {
    const auto row = std::ranges::find(m_ColorSettings, color, &ColorSetting::itemColor);
    // Unlike `RowOfColor`, this doesn't fall back to the first row.
    if (row == m_ColorSettings.end() || !row->passengerTemplate) return {};
    Item& passenger = world.Instantiate<Item>(row->passengerTemplate);
    passenger.SwapColor(color);
    return passenger;
}

std::vector<ItemColor> ColorSettingSO::GetBadMatchingColors(ItemColor checkColor) const {
    std::vector<ItemColor> matches;
    // A pair counts both ways: with (red, pink) and (blue, red), red gives pink and blue.
    for (const auto [first, second] : m_BadColorMatches) {
        if (first != checkColor && second != checkColor) continue;
        const ItemColor other = first == checkColor ? second : first;
        if (std::ranges::find(matches, other) == matches.end()) matches.push_back(other);
    }
    return matches;
}
