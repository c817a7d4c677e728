#pragma once

#include "engine/graphics/Texture.h"

/// A texture that a camera draws into, with a depth buffer. Its pixels stay on the graphics device, so it has no
/// `Size` or `Pixels` of its own.
class RenderTarget final : public Texture {
public:
    /// Always as large as the screen.
    RenderTarget() : RenderTarget(Int2(0)) {}
    explicit RenderTarget(Int2 resolution) : Texture(Int2(0)), m_Resolution(resolution) {}

    Int2 Resolution(Int2 screenSize) const { return m_Resolution == Int2(0) ? screenSize : m_Resolution; }

private:
    Int2 m_Resolution;
};
