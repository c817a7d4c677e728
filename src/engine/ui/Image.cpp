/*
 * Paints either a sprite, fitted into the rectangle, or a panel with optional rounding, border,
 * gradient and soft edge. Both are cut from the right by the fill amount. A panel goes out as one
 * quad, or, when its plain middle is large, as a ring of eight with a flat quad inside.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/Texture.h"
#include "engine/ui/UIPainter.h"

namespace {

constexpr float c_EdgeMargin = 2;  ///< Room for the antialiased edge.
/// Above this, a panel's plain middle is worth a flat shape of its own.
constexpr float c_LargeArea = 400 * 400;

}  // namespace

void Image::Paint(UIPainter& painter) const {
    if (m_Sprite) {
        PaintSprite(painter);
    } else {
        PaintPanel(painter);
    }
}

Bounds Image::Filled(Bounds whole) const {
    if (m_FillAmount < 1) whole.max.x = Lerp(whole.min.x, whole.max.x, Clamp01(m_FillAmount));
    return whole;
}

void Image::PaintSprite(UIPainter& painter) const {
    const TexturePtr texture = m_Sprite.GetTexture();
    if (!texture) return;
    Bounds whole = GetRect().LocalBounds();
    const Vec2 natural = texture->Size();
    const Vec2 ratio = whole.Size() / natural;
    // A 50 by 50 texture in a 200 by 100 rectangle has ratios 4 and 2. It is fitted at 100 by 100,
    // so each side moves in by 50.
    whole = whole.Grown((natural * std::min(ratio.x, ratio.y) - whole.Size()) / 2.f);
    painter.AddPicture(texture, whole, Filled(whole), m_Color);
}

void Image::PaintPanel(UIPainter& painter) const {
    // Filling comes before rounding, so a partly filled bar is rounded at its shortened end.
    const Bounds panel = Filled(GetRect().LocalBounds());
    const Color bottomColor = m_BottomColor.value_or(m_Color);
    const bool hasFill = m_Color.a > 0 || bottomColor.a > 0;
    if (panel.IsEmpty() || (!hasFill && m_BorderWidth <= 0)) return;

    const Vec2 halfSize = panel.Size() / 2.f;
    // Caps c_Round at half the shorter side: 40 for a panel of 300 by 80.
    const float radius = std::min({m_CornerRadius, halfSize.x, halfSize.y});
    const auto colorAt = [&](float y) {
        // Measured against the whole panel, so pieces agree where they meet. Clamping holds the
        // end colours across the fringe.
        return bottomColor.Mixed(m_Color, Clamp01((y - panel.min.y) / panel.Size().y));
    };
    const auto addPiece = [&](const Bounds& piece) {
        const UIVertex style{.color = colorAt(piece.max.y),
                             .borderColor = m_BorderWidth > 0 ? m_BorderColor : c_Clear,
                             .shape = {halfSize, radius, m_BorderWidth},
                             .softness = m_Softness};
        const Bounds offsets{piece.min - panel.Center(), piece.max - panel.Center()};
        painter.AddQuad(piece.Corners(), offsets, style, colorAt(piece.min.y));
    };

    if (radius <= 0 && m_BorderWidth <= 0 && m_Softness <= 0) {
        painter.BeginShape(UIShading::Flat, nullptr, panel);
        addPiece(panel);
        return;
    }

    const float fringe = m_Softness / 2 + c_EdgeMargin;
    const Bounds outer = panel.Grown(Vec2(fringe));
    // A rounded corner cuts less than 0.3 of its radius into the diagonal.
    const Bounds middle = panel.Grown(Vec2(-(0.3f * radius + m_BorderWidth + fringe)));
    painter.BeginShape(UIShading::Panel, nullptr, outer);
    // With a radius of 40 and neither border nor softness, the middle is inset by 12 + 2. A 500 by
    // 500 panel leaves 472 by 472, which is split; one of 400 by 400 leaves 372 by 372, which
    // isn't.
    if (middle.IsEmpty() || middle.Size().x * middle.Size().y < c_LargeArea) {
        addPiece(outer);
        return;
    }
    // All nine pieces share their corners, so that no seam opens between them when the panel is turned.
    const std::array cuts{outer.min, middle.min, middle.max, outer.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row != 1 || column != 1)
                addPiece({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}});
        }
    }
    // A panel with only a border leaves its middle open.
    if (!hasFill) return;
    painter.BeginShape(UIShading::Flat, nullptr, middle);
    addPiece(middle);
}
