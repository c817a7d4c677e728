#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

/// UTF-8 text with "<color=#RRGGBB>...</color>" spans, sharp at any scale. A change of text or rectangle is laid out at
/// the end of the frame; colours, outline and shadow may change at any time.
class Label final : public Graphic {
public:
    enum class Overflow { Overflow, ShrinkToFit };

    // Changing one of these four on a label that is already shown takes a `ForceRebuild`.
    float m_FontSize = 48;
    Vec2 m_Alignment = Anchor::c_Center;
    bool m_Wraps = false;
    bool m_BalancesLines = false;  ///< Of a wrapped text: see `TextFormat::balances`.
    Overflow m_Overflow = Overflow::Overflow;

    float m_OutlineWidth = 0;  ///< Outside the glyphs, as a share of the font size: 0.2 at the most.
    Color m_OutlineColor = c_Black;
    Vec2 m_ShadowOffset{0, 0};  ///< As a share of the font size. The shadow has the shape of the outline.
    Color m_ShadowColor = c_Clear;

    /// After each layout and before it is drawn: the chance to move the characters' corners.
    Event<TextLayout&> OnBeforeDraw;
    /// Any label has been laid out afresh.
    static inline StaticEvent<Label&> OnTextChanged;

    Label() = default;
    explicit Label(std::string text) : m_Text(std::move(text)) {}

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);

    /// Lays the text out now, active or not.
    void ForceRebuild();
    /// As of the last rebuild.
    TextLayout& Layout() { return m_Layout; }
    Vec2 RenderedSize() const { return m_Layout.size; }
    /// What the present text needs at the full font size: its width with no wrapping, and its height when wrapped to
    /// the rectangle, if it wraps.
    Vec2 PreferredSize() const;
    /// What any text would need on this label, with no wrapping.
    Vec2 Measure(std::string_view text) const;
    float PreferredWidth() const;

    void Paint(UIPainter& painter) const override;
    void OnEnabled() override;

private:
    friend class Interface;
    friend class Rect;

    TextFormat Format() const { return {m_FontSize, m_Alignment, m_Wraps, m_BalancesLines}; }
    void MarkChanged();
    bool Fits(const TextLayout& layout) const;

    std::string m_Text;
    TextLayout m_Layout;
    mutable std::optional<float> m_WidthInEms;
    bool m_IsChanged = true;
};
