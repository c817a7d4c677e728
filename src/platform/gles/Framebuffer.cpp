/*
 * Holds two pictures of the same size: one with a depth buffer to draw into, and one that receives
 * the smoothed result. BindForDrawing comes first, then the drawing, then Resolve. CopyToWindow
 * and Read use the resolved picture, so they show nothing drawn since the last Resolve.
 */
#include "platform/gles/Framebuffer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/gles/EdgeSmoother.h"
#include "platform/gles/TextureStore.h"

void Framebuffer::Clear(std::optional<Color> color) {
    // The colour is multiplied by its alpha: a red of 1 at alpha 0.5 is stored as 0.5.
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // glClear obeys the depth mask, so a mask left off would keep the old depths.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Framebuffer::BindForDrawing(Int2 size) {
    if (size != m_Size) {
        m_Size = size;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Drawing);
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void Framebuffer::Allocate() {
    const auto attachTexture = [this](GLuint framebuffer, GLuint texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        TextureStore::SetSampling(false, false);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    };
    attachTexture(m_Resolved, m_Texture);
    // Comes second so that m_Drawing stays bound: the depth buffer, the check and the clear below
    // all apply to it.
    attachTexture(m_Drawing, m_DrawingColor);
    glBindRenderbuffer(GL_RENDERBUFFER, m_DrawingDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_Size.x, m_Size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_DrawingDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics device can't draw a picture of {}x{}", m_Size.x, m_Size.y));
    }
    Clear(c_Clear);
}

void Framebuffer::Resolve(EdgeSmoother& smoother) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Resolved);
    smoother.Copy(m_DrawingColor, m_Size);
}

void Framebuffer::CopyToWindow(Int2 windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Texture Framebuffer::Read() const {
    Texture picture(m_Size);
    const std::span<Pixel> pixels = picture.Edit();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Resolved);
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const auto row = [&](int y) { return pixels.subspan(y * m_Size.x, m_Size.x); };
    // OpenGL delivers the bottom row first. Of five rows, 0 and 1 change places with 4 and 3, and
    // the middle one stays.
    for (int y = 0; y < m_Size.y / 2; ++y) std::ranges::swap_ranges(row(y), row(m_Size.y - 1 - y));
    // Makes the picture opaque, whatever alpha the drawing left.
    for (Pixel& pixel : pixels) pixel.a = 255;
    return picture;
}
