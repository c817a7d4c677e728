#pragma once

#include "engine/ui/Layout.h"

/// Stacks its active children from the top down, centred, and makes its own rectangle as tall as the stack.
class VerticalLayout final : public Layout {
public:
    float m_Spacing = 0;
    float m_TopPadding = 0;
    float m_BottomPadding = 0;

    void Arrange() override;
};
