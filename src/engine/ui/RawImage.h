#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

class RenderTarget;

/// Shows what a camera draws into a render target, stretched over the rectangle.
class RawImage final : public Graphic {
public:
    std::shared_ptr<RenderTarget> m_Target;

    void Paint(UIPainter& painter) const override;
};
