/*
 * Finds the object's Rect on first use and caches it.
 */
#include "engine/ui/Graphic.h"

Rect& Graphic::GetRect() const {
    if (!m_Rect) m_Rect = Rect::Of(Object());
    return *m_Rect;
}
