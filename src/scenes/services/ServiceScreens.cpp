/*
 * Builds the full-screen and edge-of-screen views that the services show over the game: the house
 * card, the banner, the ad break and the loading overlay. The card and the loading overlay share
 * the sea backdrop, the emblem and the progress bar. Builders hand their parts to the component
 * that runs the view, or return the button or card for the caller to wire. The first three begin
 * hidden, while the loading overlay is left showing from the start.
 */
#include "scenes/services/ServiceScreens.h"

#include <limits>

#include "engine/ui/CanvasGroup.h"
#include "platform/services/HouseCard.h"
#include "scenes/Palette.h"
#include "scenes/services/Services.h"
#include "scenes/skin/Skin.h"
#include "services/LoadingScene.h"
#include "services/ads/AdManager.h"
#include "widgets/animations/Sway.h"
#include "widgets/family/TransparentBackgroundController.h"

using namespace Skin;
using Kestrune::Core::AdManager;

namespace {

// The popups count up without bound, so these count down from the top.
constexpr int c_LoadingOrder = std::numeric_limits<int>::max();
// Each order is one below the last, so loading covers the card, the card covers the ad break, and
// the ad break covers the banner.
constexpr int c_CardOrder = c_LoadingOrder - 1;
constexpr int c_AdBreakOrder = c_CardOrder - 1;
constexpr int c_BannerOrder = c_AdBreakOrder - 1;

constexpr const char* c_GameName = "Moorfall";
constexpr const char* c_Tagline = "Get every passenger aboard";
constexpr float c_LoadingTime = 1;

constexpr Color c_RayColor = c_White.WithAlpha(0.3f);
constexpr Color c_BannerTop = Palette::c_Ink.Mixed(Palette::c_DeepSea, 0.22f);
constexpr Color c_BannerText = Palette::c_ShallowSea.Lighter(0.45f);

/// Covers a screen with open sea, and keeps every touch from what lies beneath.
void AddSea(SceneObject& screen) {
    // Goes onto a screen before anything else, so that later elements are drawn over it and can
    // still take their own touches.
    Image& sea = AddPlate(screen, "Sea", Fill(), Palette::c_ShallowSea, 0);
    sea.m_BottomColor = Palette::c_DeepSea;
    sea.m_TakesTouches = true;
}

/// The logo, rocking in front of sun rays, over the game's name. Returns the logo.
SceneObject& AddEmblem(SceneObject& screen, float height) {
    // The rays come before the logo so that they stay behind it.
    Image& rays = AddIcon(screen, "rays", At({0, height}, Vec2(1300)));
    rays.m_Color = c_RayColor;
    rays.Object().Add<Sway>().m_TurnRate = -12;
    SceneObject& logo = AddIcon(screen, "logo", At({0, height}, Vec2(540))).Object();
    logo.Add<Sway>().m_RockAngle = 5;
    // The logo reaches 270 below its centre, and this box, 220 high and centred 380 below, begins
    // exactly there. At a height of 400 the logo spans 130 to 670 and the name -90 to 130.
    AddLabel(screen, "Name", At({0, height - 380}, {960, 220}), c_GameName, 176);
    return logo;
}

/// Returns the part that fills.
Image& AddBar(SceneObject& parent, Box box, Tone tone) {
    Image& fill = AddPlate(AddPill(parent, "Bar", box), "Fill", Fill(Vec2(9)), tone.top);
    fill.m_BottomColor = tone.bottom;
    // Empty at first; the caller keeps this image and shows progress through its fill amount.
    fill.m_FillAmount = 0;
    return fill;
}

void AddTips(SceneObject& screen, Box box) {
    struct Tip {
        const char* icon;
        const char* text;
    };
    constexpr Tip c_Tips[] = {{"passengers", "Watch the queues: a full boat frees its berth"},
                              {"helicopter", "The helicopter lifts any boat out of a jam"},
                              {"magnet", "The magnet pulls passengers to their boat"}};

    SceneObject& paper = AddSlab(screen, "Tips", box, c_Cream);
    float depth = 95;
    for (const auto& [icon, text] : c_Tips) {
        SceneObject& row = AddBox(paper, "Tip", FromTop(depth, {800, 130}));
        AddIcon(row, icon, At(Anchor::c_Left, {70, 0}, Vec2(124)));
        AddBodyText(row, "Text", At({90, 0}, {600, 130}), text, 46).m_Alignment = Anchor::c_Left;
        // Rows are 130 high, so a step of 145 leaves 15 between them. Their centres lie at 95, 240
        // and 385. The slab's face is 482 high, 500 less a lip of 18, so the last row ends 32
        // above its edge.
        depth += 145;
    }
}

}  // namespace

HouseCard& AddHouseCard(SceneObject& parent) {
    SceneObject& screen = AddScreen(parent, "HouseCard", c_CardOrder);
    screen.SetActive(false);
    auto& card = screen.Add<HouseCard>();
    AddSea(screen);

    SceneObject& logo = AddEmblem(screen, 400);
    // The emblem's logo is named after its icon. As a button it needs a name of its own to be
    // found by.
    logo.SetName("ad-link");
    card.m_LinkButton = MakeClickable(logo);
    AddTips(screen, At({0, -380}, {900, 500}));

    SceneObject& column = AddColumn(screen);
    // The pill and the close button each keep 40 units from their side of the column: 330 less
    // half of 580, and 92 less half of 104.
    SceneObject& status = AddPill(column, "Status", At(Anchor::c_TopLeft, {330, -90}, {580, 100}));
    AddIcon(status, "video", At(Anchor::c_Left, {72, 0}, Vec2(76)));
    card.m_Status = AddLabel(status, "Text", At({40, 0}, {420, 90}), "", 50);
    const Box corner = At(Anchor::c_TopRight, {-92, -92}, c_SquareButton);
    card.m_CloseButtons.push_back(AddIconButton(column, "ad-close", corner, c_Danger, "close").Object().Get<Button>());

    // The progress bar and the Continue button share this centre. The bar is 560 by 56 and the
    // button 620 by 156, and the button is added later, so it hides the bar whenever it is shown.
    const Box foot = At({0, -770}, c_WideButton);
    card.m_Progress = AddBar(screen, At(foot.position, {foot.sizeDelta.x - 60, 56}), c_Amber);
    card.m_Ending = AddTextButton(screen, "ad-continue", foot, c_Green, "Continue").Object();
    card.m_CloseButtons.push_back(card.m_Ending->Get<Button>());
    return card;
}

Button& AddBanner(SceneObject& parent) {
    // Anchored to both bottom corners with no extra width, so it spans the screen. Raising the
    // centre by half the height sets the lower edge on the screen's bottom.
    const Box bottomEdge{Anchor::c_BottomLeft, Anchor::c_BottomRight, {0, c_BannerHeight / 2}, {0, c_BannerHeight}};
    Image& strip = AddPlate(AddScreen(parent, "Banner", c_BannerOrder), "banner", bottomEdge, c_BannerTop, 0);
    strip.m_BottomColor = Palette::c_Ink;
    SceneObject& banner = strip.Object();
    // Hides the strip and not its screen. The returned button is on this same object, so the
    // caller can show the banner through it.
    banner.SetActive(false);

    const Row row(banner, "Row", At({0, 0}, {1000, c_BannerHeight}));
    row.AddIcon("logo", 1.1f);
    row.AddText(c_GameName);
    row.AddGap();
    row.AddText(c_Tagline, 0.68f).m_Color = c_BannerText;
    return MakeClickable(banner);
}

void AddAdBreak(AdManager& manager) {
    SceneObject& screen = AddScreen(manager.Object(), "AdBreak", c_AdBreakOrder);
    manager.m_TransparentBackgroundController = AddDimmer(screen);

    SceneObject& notice = AddBox(screen, "Notice", Fill());
    // Hidden twice, by being inactive and by an alpha of 0, so showing it takes both activating it
    // and raising the alpha. The dimmer is outside the notice and isn't affected by either.
    notice.SetActive(false);
    manager.m_AdBreakGroup = notice.Add<CanvasGroup>();
    manager.m_AdBreakGroup->m_Alpha = 0;
    manager.m_RewardPosition = AddShowcase(notice, "video", At({0, 160}, Vec2(320))).GetRect();
    AddLabel(notice, "Title", At({0, -150}, {900, 160}), "Ad break", 120);
    AddLabel(notice, "Message", At({0, -280}, {900, 80}), "Back in a moment", 56);
}

void AddLoadingOverlay(SceneObject& parent) {
    parent.AddChild(Template("Loading", [](SceneObject& root) {
        SceneObject& screen = AddScreen(root, "Overlay", c_LoadingOrder);
        AddSea(screen);
        AddEmblem(screen, 260);
        AddLabel(screen, "Tagline", At({0, -270}, {900, 80}), c_Tagline, 56);

        auto& loading = root.Add<LoadingScene>();
        loading.m_LoadingCanvas = screen.Get<Canvas>();
        loading.m_FillImage = AddBar(screen, At({0, -560}, {720, 68}), c_Green);
        // The shortest and the longest wait are the same second, which keeps the overlay's time
        // fixed; setting them apart would let it vary.
        loading.m_MinLoadingDuration = loading.m_TimeOutDuration = c_LoadingTime;
    }));
}
