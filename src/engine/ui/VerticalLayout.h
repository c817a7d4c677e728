#pragma once

#include "engine/ui/Layout.h"

class Rect;

/// Stacks its active children from the top down, centred, and makes its own rectangle as tall as the stack.
class VerticalLayout final : public Layout {
public:
    float m_Spacing = 0;
    float m_TopPadding = 0;
    float m_BottomPadding = 0;
    Ref<Rect> m_Frame;  ///< Optional: another rectangle that is made as tall, such as the paper behind the stack.

    void Arrange() override;
};
