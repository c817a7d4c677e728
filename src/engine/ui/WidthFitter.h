#pragma once

#include <limits>

#include "engine/ui/Layout.h"

class Rect;

/// Makes its rectangle as wide as another, less a margin at each side, but no wider than a limit. Its height and its
/// middle stay where they are: a card under a text, say, that spans the screen as far as what it must cover.
class WidthFitter final : public Layout {
public:
    Ref<Rect> m_Across;  ///< The rectangle whose width it follows, in the same units.
    float m_Margin = 0;  ///< At each side.
    float m_MaxWidth = std::numeric_limits<float>::infinity();

    void Arrange() override;
};
