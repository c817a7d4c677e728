/*
 * Paints the render target over the whole rectangle, with the graphic's colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/graphics/RenderTarget.h"
#include "engine/ui/UIPainter.h"

void RawImage::Paint(UIPainter& painter) const {
    const Bounds bounds = GetRect().LocalBounds();
    painter.AddPicture(m_Target, bounds, bounds, m_Color);
}
