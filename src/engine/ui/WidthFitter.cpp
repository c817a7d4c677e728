/*
 * Derives one rectangle's width from another's: 400 with a margin of 30 gives 340.
 */
#include "engine/ui/WidthFitter.h"

#include <algorithm>

#include "engine/ui/Rect.h"

void WidthFitter::Arrange() {
    if (!m_Across) return;
    Rect::Of(Object()).SetWidth(std::max(std::min(m_Across->Size().x - 2 * m_Margin, m_MaxWidth), 0.f));
}
