/*
 * Builds buttons in layers: an unseen plate that takes touches, a `Button`, the slab's look, and a
 * widget that refers to the `Button`. Text and icon buttons differ only in what they put in the
 * face's row. A lever shares the touch layer but draws its own track and knob. Sizes are read from
 * the object's rectangle, so it needs its box before it is dressed.
 */
#include "scenes/skin/Buttons.h"

#include "scenes/Palette.h"

using Kestrune::UI::UIButton;
using Kestrune::UI::UILever;

namespace Skin {
namespace {

constexpr Color c_DisabledTint = Color::Hex(0xC4C8D0);
/// Under a popup's dimmer, which darkens it as it does the rest: a button that keeps its colour there looks as if it
/// could still be pressed.
constexpr Color c_CoveredTint = Color::Hex(0x8A8E98);

}  // namespace

Button& MakeClickable(SceneObject& object) {
    Image& touchArea = AddPlate(object, "TouchArea", Fill(), c_Clear, 0);
    touchArea.m_TakesTouches = true;
    // Widens each axis on its own, and only where it is too small. An element of 60 by 120 gets 14
    // on the left and right and none above or below, so it takes touches in 88 by 120.
    touchArea.m_TouchPadding = glm::max((c_SmallestTouchArea - Rect::Of(object).Size()) / 2.f, 0.f);
    return object.Add<Button>();
}

Button& DressAsButton(SceneObject& object, Tone tone) {
    Button& button = MakeClickable(object);
    button.m_Face = DressAsSlab(object, tone);
    // The face rests one lip above the object's lower edge, so a pressed face stops one ink line
    // short of it.
    button.m_SinkDepth = LipDepth(object) - c_InkLine;
    button.m_DisabledTint = c_DisabledTint;
    button.m_CoveredTint = c_CoveredTint;
    return button;
}

ButtonParts AddButton(SceneObject& parent, std::string name, Box box, Tone tone) {
    SceneObject& object = AddBox(parent, std::move(name), box);
    Button& button = DressAsButton(object, tone);
    UIButton& widget = object.Add<UIButton>();
    widget.m_Button = button;

    SceneObject& face = button.m_Face->Object();
    // Taken from the face, which is lower than the button by its lip. A button 156 high has a face
    // of 140.4 and margins of about 22.5.
    const float sideMargin = Rect::Of(face).Size().y * 0.16f;
    return {widget, face, Row(face, "Row", Fill({sideMargin, 0}))};
}

UIButton& AddTextButton(SceneObject& parent, std::string name, Box box, Tone tone, std::string text,
                        const std::string& icon) {
    const ButtonParts button = AddButton(parent, std::move(name), box, tone);
    if (!icon.empty()) button.row.AddIcon(icon);
    button.row.AddText(std::move(text));
    return button.widget;
}

UIButton& AddIconButton(SceneObject& parent, std::string name, Box box, Tone tone, const std::string& icon) {
    const ButtonParts button = AddButton(parent, std::move(name), box, tone);
    // Alone on its face, the icon can be larger: about 0.74 of the row's height instead of 0.66.
    button.row.AddIcon(icon, 1.12f);
    return button.widget;
}

UILever& AddLever(SceneObject& parent, std::string name, Box box) {
    SceneObject& object = AddBox(parent, std::move(name), box);
    const Vec2 size = Rect::Of(object).Size();
    UILever& lever = object.Add<UILever>();
    lever.m_Button = MakeClickable(object);
    lever.m_ActiveColor = c_Green.bottom;
    lever.m_DeActiveColor = c_Slate.bottom;

    Image& track = AddPlate(object, "Track", Fill({0, size.y * 0.08f}), lever.m_ActiveColor);
    track.m_BorderWidth = c_InkLine;
    track.m_BorderColor = Palette::c_Ink;
    lever.m_ToggleBackground = track;

    // The knob covers the word that doesn't hold.
    const float reach = (size.x - size.y) / 2;
    const Vec2 wordSize(size.y * 0.7f);
    AddLabel(object, "On", At({-reach + c_InkLine, 0}, wordSize), "On", size.y * 0.34f);
    AddLabel(object, "Off", At({reach - c_InkLine, 0}, wordSize), "Off", size.y * 0.34f);
    // Added after the words so that it covers one of them. At 190 by 96 the reach is 47, which
    // sets the knob flush with the right edge, over "Off", to match a lever that begins on.
    SceneObject& knob = AddBadge(object, "Knob", At({reach, 0}, Vec2(size.y)), {c_White, c_Cream.lip.Lighter(0.4f)});
    AddPlate(knob, "Cap", Fill(Vec2(size.y * 0.2f)), c_Cream.bottom).m_BottomColor = c_White;
    lever.m_ToggleLever = Rect::Of(knob);
    return lever;
}

}  // namespace Skin
