#pragma once

#include "engine/ui/Layout.h"

/// Sets its active children side by side, each at the height it has. A label is made as wide as its
/// text; labels that shrink to fit give way when the row would be wider than its rectangle.
class RowLayout final : public Layout {
public:
    float m_Spacing = 0;
    float m_Alignment = 0.5f;  ///< 0 is left and 1 is right.

    void Arrange() override;
};
