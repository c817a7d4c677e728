/*
 * Makes the parts that the screens are composed of: labels, icons, and plates that become pills,
 * wells, badges and slabs. A rectangle always comes first, because lips, corners and rows are
 * measured from its height. A slab is a lip with a raised face, and its builder returns the face
 * so that content is placed on the part that can sink. A row sizes its icons and texts as shares
 * of its own height.
 */
#include "scenes/skin/Elements.h"

#include <algorithm>

#include "engine/ui/RowLayout.h"
#include "scenes/Palette.h"

namespace Skin {
namespace {

constexpr Color c_PillColor = Palette::c_Ink.WithAlpha(0.82f);
constexpr Color c_PillRim = c_PillColor.Mixed(c_White, 0.22f);
constexpr Color c_WellColor = Color::Hex(0xF6E3BD);
constexpr Color c_WellRim = Color::Hex(0xE9CF9F);
constexpr Color c_RayColor = Color::Hex(0xFFC93C, 0.75f);
constexpr float c_RayReach = 1.55f;  ///< In sizes of the icon in front.

// In heights of their row.
constexpr float c_RowIconSize = 0.66f;
constexpr float c_RowFontSize = 0.48f;
constexpr float c_RowSpacing = 0.13f;

float HeightOf(SceneObject& element) { return Rect::Of(element).Size().y; }

/// The sheen on the upper part of a rounded surface.
void AddGloss(SceneObject& surface, float inset, float cornerRadius) {
    // Covers the upper half, less `inset` at the top and sides. On a surface 140 high with an
    // inset of 10 it runs from 70 to 130 above the bottom.
    const Box upperPart{{0, 0.5f}, {1, 1}, {0, -inset / 2}, {-2 * inset, -inset}};
    AddPlate(surface, "Gloss", upperPart, c_White.WithAlpha(0.42f), cornerRadius).m_BottomColor =
        c_White.WithAlpha(0.06f);
}

}  // namespace

Label& AddLabel(SceneObject& parent, std::string name, Box box, std::string text, float fontSize) {
    Label& label = AddBox(parent, std::move(name), box).Add<Label>(std::move(text));
    label.m_FontSize = fontSize;
    // The font size is therefore an upper limit: a text too long for its box is drawn smaller.
    label.m_Overflow = Label::Overflow::ShrinkToFit;
    label.m_OutlineWidth = 0.1f;
    label.m_OutlineColor = Palette::c_Ink;
    label.m_ShadowOffset = {0, -0.06f};
    label.m_ShadowColor = Palette::c_Ink;
    return label;
}

Label& AddBodyText(SceneObject& parent, std::string name, Box box, std::string text, float fontSize) {
    Label& label = AddBox(parent, std::move(name), box).Add<Label>(std::move(text));
    label.m_FontSize = fontSize;
    label.m_Color = Palette::c_Ink;
    label.m_Wraps = true;
    label.m_Overflow = Label::Overflow::ShrinkToFit;
    return label;
}

Image& AddIcon(SceneObject& parent, const std::string& icon, Box box) {
    Image& image = AddBox(parent, icon, box).Add<Image>();
    image.m_Sprite = Sprite(icon);
    return image;
}

Image& AddShowcase(SceneObject& parent, const std::string& icon, Box box) {
    SceneObject& showcase = AddBox(parent, "Showcase", box);
    // Measured from the height alone, so the rays stay square and spill over the box. A showcase
    // 320 high has rays of 496, which stand out 88 above and below.
    const float reach = HeightOf(showcase) * c_RayReach;
    Image& rays = AddIcon(showcase, "rays", At({0, 0}, {reach, reach}));
    rays.m_Color = c_RayColor;
    return AddIcon(showcase, icon, Fill());
}

Image& AddPlate(SceneObject& parent, std::string name, Box box, Color color, float cornerRadius) {
    Image& plate = AddBox(parent, std::move(name), box).Add<Image>();
    plate.m_Color = color;
    plate.m_CornerRadius = cornerRadius;
    return plate;
}

SceneObject& AddPill(SceneObject& parent, std::string name, Box box) {
    Image& pill = AddPlate(parent, std::move(name), box, c_PillColor);
    pill.m_BorderWidth = 3;
    pill.m_BorderColor = c_PillRim;
    return pill.Object();
}

SceneObject& AddWell(SceneObject& parent, std::string name, Box box) {
    Image& well = AddPlate(parent, std::move(name), box, c_WellColor, 40);
    well.m_BottomColor = c_WellColor.Lighter(0.25f);
    well.m_BorderWidth = 4;
    well.m_BorderColor = c_WellRim;
    return well.Object();
}

SceneObject& AddSlab(SceneObject& parent, std::string name, Box box, Tone tone) {
    return DressAsSlab(AddBox(parent, std::move(name), box), tone);
}

// A tenth of the height, within limits: 140 gives 14, while 60 gives 10 and 500 gives 18.
float LipDepth(SceneObject& slab) { return std::clamp(HeightOf(slab) * 0.1f, 10.f, 18.f); }

SceneObject& DressAsSlab(SceneObject& object, Tone tone) {
    // Lip and face are both one lip lower than the object, and half a lip of offset pushes them
    // apart, the face to the top and the lip to the bottom. In an object 140 high with a lip of
    // 14, the lip plate spans 0 to 126 and the face 14 to 140.
    const float halfLip = LipDepth(object) / 2;
    const float radius = std::min(HeightOf(object) * 0.3f, 50.f);
    const Vec2 insideInk(c_InkLine);

    Image& lip = AddPlate(object, "Lip", Fill({0, halfLip}, {0, -halfLip}), tone.lip, radius);
    lip.m_BorderWidth = c_InkLine;
    lip.m_BorderColor = Palette::c_Ink;

    // The face is solid ink. The paint inside it stops one ink line short of the edge, and what
    // stays visible is its outline.
    SceneObject& face = AddPlate(object, "Face", Fill({0, halfLip}, {0, halfLip}), Palette::c_Ink, radius).Object();
    // Paints over the face's lower ink line, so that one line runs round face and lip together.
    AddPlate(face, "Bevel", Fill(insideInk, {0, -c_InkLine - 1}), tone.lip, radius - c_InkLine);
    // The radius shrinks by as much as the plate is inset, which keeps the curves parallel. The
    // gloss follows the same rule.
    AddPlate(face, "Paint", Fill(insideInk), tone.top, radius - c_InkLine).m_BottomColor = tone.bottom;
    AddGloss(face, c_InkLine + 6, radius - c_InkLine - 6);
    return face;
}

SceneObject& AddBadge(SceneObject& parent, std::string name, Box box, Tone tone) {
    Image& badge = AddPlate(parent, std::move(name), box, tone.top);
    badge.m_BottomColor = tone.bottom;
    badge.m_BorderWidth = c_InkLine;
    badge.m_BorderColor = Palette::c_Ink;
    return badge.Object();
}

// Members are initialised in the order of their declaration, so `m_Object` has to be declared
// before `m_Height`, which measures it. The height is read once, and a row resized later keeps its
// old proportions.
Row::Row(SceneObject& parent, std::string name, Box box)
    : m_Object(AddBox(parent, std::move(name), box)), m_Height(HeightOf(*m_Object)) {
    m_Object->Add<RowLayout>().m_Spacing = m_Height * c_RowSpacing;
}

Image& Row::AddIcon(const std::string& icon, float scale) const {
    return Skin::AddIcon(*m_Object, icon, At({0, 0}, Vec2(m_Height * c_RowIconSize * scale)));
}

Label& Row::AddText(std::string text, float scale) const {
    // A scale below 1 shrinks only the font, while one above 1 also raises the box. In a row 100
    // high, 0.68 gives a box of 100 with a font of 32.64, and 1.8 gives 180 with 86.4.
    return AddLabel(*m_Object, "Text", At({0, 0}, {0, m_Height * std::max(scale, 1.f)}), std::move(text),
                    m_Height * c_RowFontSize * scale);
}

// The layout adds its spacing on both sides of this element too, so its neighbours end up three
// spacings apart: 39 in a row 100 high.
void Row::AddGap() const { AddBox(*m_Object, "Gap", At({0, 0}, {m_Height * c_RowSpacing, 0})); }

Label& AddCoinLabel(SceneObject& parent, std::string name, Box box, std::string amount) {
    const Row row(parent, std::move(name), box);
    // Dividing by the usual share cancels it, so the coin is exactly as tall as the row.
    row.AddIcon("coin", 1 / c_RowIconSize);
    return row.AddText(std::move(amount), 1.6f);
}

}  // namespace Skin
