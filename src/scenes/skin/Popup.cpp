#include "scenes/skin/Popup.h"

#include "scenes/Palette.h"

namespace Skin {
namespace {

constexpr Color c_DimmerColor = Color::Hex(0x0A1C30, 0.72f);
constexpr float c_PaperRadius = 72;
constexpr float c_PaperLip = 22;
constexpr float c_RibbonHeight = 150;
constexpr float c_RibbonInset = 110;  ///< From each side of the paper, which leaves room for its tails.
constexpr Vec2 c_CloseSize{100, 108};
/// How much narrower a ribbon is at each side beside a close button, so that its tail stays clear of the button.
constexpr float c_CloseClearance = 0.75f * c_CloseSize.x;

void AddPaper(SceneObject& body) {
    const Box lowerEdge{
        Anchor::c_BottomLeft, Anchor::c_BottomRight, {0, c_PaperRadius - c_PaperLip}, {0, 2 * c_PaperRadius}};
    Image& lip = AddPlate(body, "Lip", lowerEdge, c_Cream.lip, c_PaperRadius);
    Image& paper = AddPlate(body, "Paper", Fill(), c_Cream.top, c_PaperRadius);
    paper.m_BottomColor = c_Cream.bottom;
    for (Image* layer : {&lip, &paper}) {
        layer->m_BorderWidth = c_InkLine + 1;
        layer->m_BorderColor = Palette::c_Ink;
        layer->m_TakesTouches = true;  // A touch on the paper is no touch on the dimmer.
    }
}

void AddRibbonTail(SceneObject& ribbon, Vec2 end, Tone tone) {
    const float height = Rect::Of(ribbon).Size().y;
    const float side = end == Anchor::c_Left ? -1 : 1;
    Image& tail = AddIcon(ribbon, "ribbon-tail", At(end, {side * height * 0.14f, -height * 0.2f}, Vec2(height * 0.9f)));
    tail.m_Color = tone.bottom;
    tail.Object().SetLocalScale({side, 1, 1});
}

}  // namespace

TransparentBackgroundController& AddDimmer(SceneObject& screen, bool isClickable) {
    SceneObject& object = AddBox(screen, "Dimmer", Fill());
    Image& shade = AddPlate(object, "Shade", Fill(), c_DimmerColor, 0);
    shade.m_TakesTouches = true;

    auto& dimmer = object.Add<TransparentBackgroundController>();
    dimmer.m_Background = shade;
    if (isClickable) dimmer.m_Button = object.Add<Button>();
    return dimmer;
}

Label& AddRibbon(SceneObject& parent, Box box, Tone tone, std::string title) {
    SceneObject& ribbon = AddBox(parent, "Ribbon", box);
    AddRibbonTail(ribbon, Anchor::c_Left, tone);
    AddRibbonTail(ribbon, Anchor::c_Right, tone);
    SceneObject& face = DressAsSlab(ribbon, tone);
    return AddLabel(face, "Title", Fill({36, 0}), std::move(title), Rect::Of(ribbon).Size().y * 0.5f);
}

PopupFrame AddPopupFrame(SceneObject& parent, std::string name, const PopupStyle& style) {
    SceneObject& screen = AddScreen(parent, std::move(name), style.sortingOrder);
    TransparentBackgroundController& dimmer = AddDimmer(screen, style.isDimmerClickable);

    // A paper that stands at a height fills a stand whose bottom stays there as it grows, and it still opens from its
    // middle.
    SceneObject* stand = nullptr;
    if (style.fromBottom >= 0) {
        stand = &AddBox(screen, "Stand", FromBottom(style.fromBottom, style.size));
        Rect::Of(*stand).SetPivot({0.5f, 0});
    }
    SceneObject& body = stand ? AddBox(*stand, "Body", Fill()) : AddBox(screen, "Body", At({0, 0}, style.size));
    body.SetActive(false);
    AddPaper(body);

    const bool hasClose = !style.closeButton.empty();
    const float inset = c_RibbonInset + (hasClose ? c_CloseClearance : 0);
    Label& title = AddRibbon(body, FromTop(0, {style.size.x - 2 * inset, c_RibbonHeight}), style.tone, style.title);

    Ref<Kestrune::UI::UIButton> close;
    if (hasClose) {
        close =
            AddIconButton(body, style.closeButton, At(Anchor::c_TopRight, {-18, -18}, c_CloseSize), c_Danger, "close");
    }
    return {screen, body, Rect::Of(stand ? *stand : body), title, dimmer, close};
}

}  // namespace Skin
