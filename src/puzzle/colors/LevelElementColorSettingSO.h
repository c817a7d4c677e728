#pragma once

#include "puzzle/colors/ColorSettingSO.h"

struct ElementColorSetting {
    ItemColor itemColor = ItemColor::NA;
    MaterialPtr materialPrimary;
    MaterialPtr materialSecondary;
    MaterialPtr materialTextured;
    Color mainColor;
};

/// The colour table of barriers, keys and darts. It outlives the components that point to it.
struct LevelElementColorSettingSO {
    std::vector<ElementColorSetting> m_ColorSettings;

    const ElementColorSetting& GetColorSetting(ItemColor color) const { return RowOfColor(m_ColorSettings, color); }
};
