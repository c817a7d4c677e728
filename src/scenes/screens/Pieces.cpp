/*
 * Implements the building blocks that the screens share: stacks, popup contents, subjects,
 * messages, price tags, corner buttons and the pulse. A popup is usually filled by calling
 * AddContents once and then adding elements to the stack it returns, which sizes the paper through
 * its layout.
 */
#include "scenes/screens/Pieces.h"

#include "engine/ui/VerticalLayout.h"
#include "widgets/animations/UIPulseAnimation.h"

using namespace Skin;
using Kestrune::UI::ButtonPanel;

namespace ScreenSections {
namespace {

constexpr float c_Spacing = 26;
constexpr float c_RoomForRibbon = 122;
constexpr float c_BottomMargin = 56;
constexpr float c_SubjectMargin = 35;  ///< Around a subject, for its rays.
constexpr float c_MessageFontSize = 48;
constexpr float c_MessageLineHeight = 64;

}  // namespace

SceneObject& AddStack(SceneObject& parent, std::string name) {
    // The height starts at 0 because the layout works it out from the elements.
    SceneObject& stack = AddBox(parent, std::move(name), Sized({c_ContentWidth, 0}));
    stack.Add<VerticalLayout>().m_Spacing = c_Spacing;
    return stack;
}

// The popup's body must already have a child named Ribbon, whose place among its siblings is
// looked up here.
SceneObject& AddContents(const PopupFrame& popup) {
    SceneObject& contents = AddStack(popup.body, "Contents");
    VerticalLayout& layout = *contents.Get<VerticalLayout>();
    layout.m_TopPadding = c_RoomForRibbon;
    layout.m_BottomPadding = c_BottomMargin;
    layout.m_Frame = popup.frame;
    // Behind the ribbon, which a subject's rays would shine over.
    contents.SetSiblingIndex(popup.body.Find("Ribbon")->SiblingIndex());
    return contents;
}

Image& AddSubject(SceneObject& stack, const std::string& icon, float size) {
    // The box is larger than the icon by the margin on both sides: a size of 240 takes up 240 + 2
    // * 35 = 310 in the stack.
    return AddShowcase(AddBox(stack, "Subject", Sized(Vec2(size + 2 * c_SubjectMargin))), icon, Sized(Vec2(size)));
}

Label& AddMessage(SceneObject& stack, std::string text, int lines) {
    const Vec2 size{c_ContentWidth, c_MessageLineHeight * static_cast<float>(lines)};
    return AddBodyText(stack, "Message", Sized(size), std::move(text), c_MessageFontSize);
}

Label& AddPrice(const ButtonParts& button) {
    constexpr Vec2 c_TagSize{250, 100};
    constexpr float c_Inset = 22;
    constexpr float c_Taken = c_TagSize.x + c_Inset;
    Rect& caption = Rect::Of(button.row.Object());
    // The tag takes 250 + 22 = 272. Narrowing the row by that much and moving it left by half,
    // 136, keeps its left edge where it was. A second call on the same button would narrow the row
    // again.
    caption.SetWidth(caption.Size().x - c_Taken).SetAnchoredPosition({-c_Taken / 2, 0});

    // On paper, because red can't be read on green.
    const Box place = At(Anchor::c_Right, {-c_Inset - c_TagSize.x / 2, 0}, c_TagSize);
    const Row tag(AddWell(button.face, "Price", place), "Row", Fill({16, -12}));
    tag.AddIcon("coin", 0.9f);
    return tag.AddText("", 1.05f);
}

ButtonPanel& AddCornerButton(SceneObject& parent, const std::string& name, Box box) {
    SceneObject& object = AddBox(parent, "CornerButton", box);
    auto& panel = object.Add<ButtonPanel>();
    panel.m_Button = AddIconButton(object, name, Fill(), c_Blue, name);
    return panel;
}

void Pulse(SceneObject& element, float scale, float seconds) {
    // Each call adds another animation, so an element should be given only one.
    auto& pulse = element.Add<UIPulseAnimation>();
    pulse.m_AutoStart = true;
    pulse.m_OverrideTargetScale = true;
    pulse.m_TargetScale = scale;
    pulse.m_PulseTime = seconds;
}

}  // namespace ScreenSections
