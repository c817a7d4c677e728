#include "platform/gles/Framebuffer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/gles/TextureStore.h"

namespace {

constexpr int c_Samples = 4;  ///< Every OpenGL ES 3.0 device has this many.

}  // namespace

void Framebuffer::Clear(std::optional<Color> color) {
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Framebuffer::BindAntialiased(Int2 size) {
    if (size != m_Size) {
        m_Size = size;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Antialiased);
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void Framebuffer::Allocate() {
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    TextureStore::SetSampling(false, false);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, m_Antialiased);
    const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, c_Samples, format, m_Size.x, m_Size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_ColorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_DepthSamples, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics device can't draw a picture of {}x{}", m_Size.x, m_Size.y));
    }
    Clear(c_Clear);
}

void Framebuffer::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Antialiased);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Resolved);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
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
    for (int y = 0; y < m_Size.y / 2; ++y) std::ranges::swap_ranges(row(y), row(m_Size.y - 1 - y));
    for (Pixel& pixel : pixels) pixel.a = 255;
    return picture;
}
