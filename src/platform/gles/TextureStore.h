#pragma once

#include "engine/graphics/AssetCache.h"
#include "engine/graphics/RenderTarget.h"
#include "platform/gles/Framebuffer.h"

/// Textures and render targets on the device, with premultiplied alpha.
class TextureStore {
public:
    /// For the texture that is bound.
    static void SetSampling(bool hasMipmaps, bool repeats);

    /// Uploads it first if it is new or was edited. A target that no camera has drawn into is transparent.
    void Bind(const TexturePtr& texture);
    Framebuffer& FramebufferOf(const std::shared_ptr<const RenderTarget>& target) { return m_Targets.Of(target); }

    void Sweep();
    int Count() const { return m_Pictures.Count() + m_Targets.Count(); }

private:
    struct Picture {
        GlTexture name;
        std::uint64_t version = 0;
    };

    AssetCache<Texture, Picture> m_Pictures;
    AssetCache<RenderTarget, Framebuffer> m_Targets;
    TexturePtr m_Transparent = std::make_shared<Texture>(Int2(1));
};
