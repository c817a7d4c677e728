/*
 * Lays text out into characters and paints them in up to three passes: shadow, outline and face. A
 * change marks the label and queues it with the interface, and ForceRebuild makes the layout that
 * Paint reads, so until then the old text is what shows. The unwrapped width is kept for a font
 * size of 1 and multiplied on demand, so it is measured again only after the text changes.
 */
#include "engine/ui/Label.h"

#include "engine/scene/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/Interface.h"
#include "engine/ui/UIPainter.h"

namespace {

constexpr float c_WidestOutline = 0.2f;
constexpr float c_ShrinkStep = 0.96f;
constexpr float c_SmallestShare = 0.2f;  ///< Of the font size.
constexpr float c_FitTolerance = 0.01f;

}  // namespace

void Label::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    m_WidthInEms.reset();
    MarkChanged();
}

void Label::ForceRebuild() {
    const Bounds box = GetRect().LocalBounds();
    TextFormat format = Format();
    m_Layout = LayOutText(m_Text, format, box);
    // Each step takes 4% off: 48 becomes 46.08, then 44.24. The loop ends at the first size that
    // is not above 9.6, even if the text still sticks out.
    while (m_Overflow == Overflow::ShrinkToFit && !Fits(m_Layout) && format.fontSize > m_FontSize * c_SmallestShare) {
        format.fontSize *= c_ShrinkStep;
        m_Layout = LayOutText(m_Text, format, box);
    }
    // Cleared before the events, so that a handler which changes the text of a running label
    // queues it again.
    m_IsChanged = false;
    OnBeforeDraw.Raise(m_Layout);
    OnTextChanged.Raise(*this);
}

Vec2 Label::PreferredSize() const {
    return {PreferredWidth(), LayOutText(m_Text, Format(), GetRect().LocalBounds()).size.y};
}

Vec2 Label::Measure(std::string_view text) const { return LayOutText(text, {.fontSize = m_FontSize}, {}).size; }

float Label::PreferredWidth() const {
    if (!m_WidthInEms) m_WidthInEms = LayOutText(m_Text, {.fontSize = 1}, {}).size.x;
    return *m_WidthInEms * m_FontSize;
}

void Label::Paint(UIPainter& painter) const {
    std::optional<Bounds> extent;
    for (const TextLayout::Character& character : m_Layout.characters) {
        const Bounds own = Bounds::Around(character.corners);
        if (character.isVisible) extent = extent.value_or(own).Including(own);
    }
    if (!extent) return;

    Font& font = Font::Get();
    const Vec2 shadowOffset = m_ShadowOffset * m_Layout.fontSize;
    painter.BeginShape(UIShading::Glyph, font.Atlas(), extent->Grown(glm::abs(shadowOffset)));

    // Whole passes, so that no character's outline covers its neighbour.
    const auto paintPass = [&](Vec2 offset, Vec4 shape, std::optional<Color> passColor) {
        for (const TextLayout::Character& character : m_Layout.characters) {
            if (!character.isVisible) continue;
            Quad corners = character.corners;
            for (Vec3& corner : corners) corner += Vec3(offset, 0);
            // A tag's colour wins over the label's but takes the label's alpha, so coloured spans
            // fade along with the rest.
            const Color color = passColor.value_or(character.color.value_or(m_Color).WithAlpha(m_Color.a));
            const UIVertex style{.color = color, .shape = shape};
            painter.AddQuad(corners, font.PlaceInAtlas(character.code), style, color);
        }
    };
    const auto faded = [this](Color color) { return color.WithAlpha(color.a * m_Color.a); };
    const Vec4 outline = Font::ShapeOf(Font::Field::Silhouette, std::min(m_OutlineWidth, c_WidestOutline));
    if (m_ShadowColor.a > 0) paintPass(shadowOffset, outline, faded(m_ShadowColor));
    if (m_OutlineWidth > 0) paintPass({0, 0}, outline, faded(m_OutlineColor));
    paintPass({0, 0}, Font::ShapeOf(Font::Field::Ink, 0), std::nullopt);
}

void Label::OnEnabled() {
    // A change made while the label was not running was only marked, so it is queued now.
    if (m_IsChanged) GetWorld().GetInterface().m_ChangedLabels.emplace_back(this);
}

void Label::MarkChanged() {
    // The mark is set even when the label is not running, for OnEnabled to find. Further changes
    // before the next rebuild add no second entry.
    const bool wasChanged = std::exchange(m_IsChanged, true);
    if (!wasChanged && IsRunning()) GetWorld().GetInterface().m_ChangedLabels.emplace_back(this);
}

/// The air above and below a line may stick out, and a side of no length sets no limit.
bool Label::Fits(const TextLayout& layout) const {
    const Vec2 room = GetRect().Size();
    // The tolerance keeps a rectangle made just as wide as its text, as RowLayout does, from
    // shrinking it over a rounding error.
    const Vec2 needed = layout.size - Vec2(0, (Font::c_LineHeight - 1) * layout.fontSize) - c_FitTolerance;
    return (room.x <= 0 || needed.x <= room.x) && (room.y <= 0 || needed.y <= room.y);
}
