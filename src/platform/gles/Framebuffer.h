#pragma once

#include <optional>

#include "engine/graphics/Texture.h"
#include "platform/gles/GlObject.h"

/// Multisampled colour and depth to draw into, and the texture that they resolve to.
class Framebuffer {
public:
    /// Clears the depth of whatever is bound, and its colour if one is given.
    static void Clear(std::optional<Color> color);

    Int2 Size() const { return m_Size; }
    GLuint ResolvedTexture() const { return m_Texture; }

    /// Directs drawing to the samples. A new size loses the contents.
    void BindAntialiased(Int2 size);
    /// Averages the samples into the texture, and directs further drawing there.
    void Resolve();

    void CopyToWindow(Int2 windowSize) const;
    /// Opaque, and the way up that the screen is.
    Texture Read() const;

private:
    void Allocate();

    Int2 m_Size{0, 0};
    GlFramebuffer m_Antialiased;
    GlRenderbuffer m_ColorSamples;
    GlRenderbuffer m_DepthSamples;
    GlFramebuffer m_Resolved;
    GlTexture m_Texture;
};
