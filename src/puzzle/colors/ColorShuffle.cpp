/*
 * Draws a different palette colour for each entry of the level's list and looks up the result.
 */
#include "puzzle/colors/ColorShuffle.h"

#include "engine/base/Random.h"
#include "puzzle/colors/ColorSettingSO.h"

ColorMap DrawShownColors(const std::vector<ItemColor>& levelColors, const ColorSettingSO& table, Random& random) {
    std::vector<ItemColor> remaining(c_ItemPalette.begin(), c_ItemPalette.end());
    std::vector<ItemColor> candidates = remaining;
    ColorMap map;
    for (const ItemColor levelColor : levelColors) {
        // Level colours beyond the palette's ten get no entry, so `ShownColor` returns them
        // unchanged.
        if (remaining.empty()) break;
        const ItemColor pick = random.Pick(candidates.empty() ? remaining : candidates);
        // Clashing colours leave only `candidates`. They stay in `remaining`, which is drawn from
        // once `candidates` is empty.
        for (const ItemColor clashing : table.GetBadMatchingColors(pick)) std::erase(candidates, clashing);
        std::erase(candidates, pick);
        std::erase(remaining, pick);
        map.emplace_back(levelColor, pick);
    }
    return map;
}

ItemColor ShownColor(const ColorMap& map, ItemColor color) {
    const ItemColor* shown = FindByColor(map, color);
    return shown ? *shown : color;
}
