#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

/// An icon tinted by `m_Color`, centred in the rectangle at its own aspect, or, with no sprite, a rounded panel filled
/// with it.
class Image final : public Graphic {
public:
    /// A corner radius that makes a pill or a circle of any size.
    static constexpr float c_Round = 1e6f;

    Sprite m_Sprite;

    float m_CornerRadius = 0;
    float m_BorderWidth = 0;  ///< Inwards from the edge.
    Color m_BorderColor = c_Black;
    std::optional<Color> m_BottomColor;  ///< Makes a gradient from `m_Color` at the top.
    float m_Softness = 0;                ///< The edge fades over this width, half of it outside: shadows and glows.

    float m_FillAmount = 1;  ///< The share that is shown, from the left.

    void Paint(UIPainter& painter) const override;

private:
    Bounds Filled(Bounds whole) const;
    void PaintSprite(UIPainter& painter) const;
    void PaintPanel(UIPainter& painter) const;
};
