#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

enum class ItemColor {
    NA,  ///< Of the catch-all queue.
    red,
    green,
    blue,
    orange,
    pink,
    purple,
    lightgreen,
    brown,
    cyan,
    yellow,
    colorless,  ///< Of a boat that only brings passengers.
    extraPassengers,
};

/// The colours that passengers come in, in the order in which the shuffle draws from them.
inline constexpr std::array c_ItemPalette{
    ItemColor::red,    ItemColor::green,      ItemColor::blue,  ItemColor::orange, ItemColor::pink,
    ItemColor::purple, ItemColor::lightgreen, ItemColor::brown, ItemColor::yellow, ItemColor::cyan};

/// A small map whose entries keep the order in which they were added.
template <class Value>
using ByColor = std::vector<std::pair<ItemColor, Value>>;

/// From each colour of a level to the colour that the player sees.
using ColorMap = ByColor<ItemColor>;

/// The value that a `ByColor` holds for a colour, or null.
template <class Map>
auto FindByColor(Map& map, ItemColor color) -> decltype(&map.front().second) {
    for (auto& [key, value] : map) {
        if (key == color) return &value;
    }
    return nullptr;
}

constexpr std::string_view NameOf(ItemColor color) {
    constexpr std::array<std::string_view, 13> names{"NA",     "red",       "green",          "blue",  "orange",
                                                     "pink",   "purple",    "lightgreen",     "brown", "cyan",
                                                     "yellow", "colorless", "extraPassengers"};
    return names.at(static_cast<std::size_t>(color));
}

/// The palette colour of that name.
constexpr std::optional<ItemColor> PaletteColorNamed(std::string_view name) {
    for (const ItemColor color : c_ItemPalette) {
        if (NameOf(color) == name) return color;
    }
    return std::nullopt;
}
