/*
 * Binds a texture for sampling and brings its device copy up to date on the way. A plain texture
 * is uploaded again when its version differs from the recorded one; a render target is bound
 * through the resolved texture of its framebuffer. Colours are multiplied by alpha during the
 * upload, as the painters' blending expects.
 */
#include "platform/gles/TextureStore.h"

#include <vector>

namespace {

/// Filtering straight alpha would bleed the colour of transparent pixels into the edges.
void UploadPremultiplied(const Texture& texture) {
    std::vector<Pixel> pixels(texture.Pixels().begin(), texture.Pixels().end());
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 100 at alpha 129 is 50.6 and becomes 51, where
        // plain division would give 50.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Size().x, texture.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    if (texture.m_HasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    TextureStore::SetSampling(texture.m_HasMipmaps, texture.m_Repeats);
}

}  // namespace

void TextureStore::SetSampling(bool hasMipmaps, bool repeats) {
    // A mipmap filter on a texture that has only its base level would leave it incomplete, and it
    // would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void TextureStore::Bind(const TexturePtr& texture) {
    if (const auto target = std::dynamic_pointer_cast<const RenderTarget>(texture)) {
        const Framebuffer& framebuffer = FramebufferOf(target);
        // A size of zero means that nothing was ever drawn into it. The nested call goes no
        // deeper, since `m_Transparent` is a plain texture.
        if (framebuffer.Size() == Int2(0)) return Bind(m_Transparent);
        glBindTexture(GL_TEXTURE_2D, framebuffer.ResolvedTexture());
        return;
    }
    Picture& picture = m_Pictures.Of(texture);
    glBindTexture(GL_TEXTURE_2D, picture.name);
    if (picture.version != texture->Version()) UploadPremultiplied(*texture);
    picture.version = texture->Version();
}

void TextureStore::Sweep() {
    m_Pictures.Sweep();
    m_Targets.Sweep();
}
