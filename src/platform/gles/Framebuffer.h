#pragma once

#include <optional>

#include "engine/graphics/Texture.h"
#include "platform/gles/GlObject.h"

class EdgeSmoother;

/// Colour and depth to draw into, and the texture that the finished picture is smoothed into.
class Framebuffer {
public:
    /// Clears the depth of whatever is bound, and its colour if one is given.
    static void Clear(std::optional<Color> color);

    Int2 Size() const { return m_Size; }
    GLuint ResolvedTexture() const { return m_Texture; }

    /// Directs drawing to the picture in the making. A new size loses the contents.
    void BindForDrawing(Int2 size);
    /// Copies the picture into the texture with its edges smoothed, and directs further drawing there.
    void Resolve(EdgeSmoother& smoother);

    void CopyToWindow(Int2 windowSize) const;
    /// Opaque, and the way up that the screen is.
    Texture Read() const;

private:
    void Allocate();

    Int2 m_Size{0, 0};
    GlFramebuffer m_Drawing;
    GlTexture m_DrawingColor;
    GlRenderbuffer m_DrawingDepth;
    GlFramebuffer m_Resolved;
    GlTexture m_Texture;
};
