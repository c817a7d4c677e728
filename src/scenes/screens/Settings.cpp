/*
 * Builds the settings gear in the HUD and its window under the screens' root. The two live in
 * different branches of the scene, and the panel component on the gear's box joins them by holding
 * references to the window, its levers and its buttons. The screen manager gets only that panel.
 */
#include "scenes/Palette.h"
#include "scenes/screens/Pieces.h"
#include "scenes/screens/TopBarLayout.h"
#include "screens/panels/SettingsPanel.h"

using namespace Skin;
using namespace Kestrune::UI;

namespace ScreenSections {
namespace {

constexpr Color c_FinePrint = Palette::c_Ink.WithAlpha(0.62f);

/// `name` is that of the lever and of its icon.
UILever& AddSetting(SceneObject& stack, const std::string& name, std::string caption) {
    SceneObject& well = AddWell(stack, "Setting", Sized({c_ContentWidth, 140}));
    // The icon's centre is 84 from the left edge, so it spans 36 to 132. The lever, centred 125
    // from the right edge and 190 wide, stops 30 short of it.
    AddIcon(well, name, At(Anchor::c_Left, {84, 0}, {96, 96}));
    AddBodyText(well, "Caption", At({-50, 0}, {280, 80}), std::move(caption), 54).m_Alignment = Anchor::c_Left;
    return AddLever(well, name, At(Anchor::c_Right, {-125, 0}, c_LeverSize));
}

}  // namespace

void AddSettings(SceneObject& root, SceneObject& hud, UIManager& manager) {
    SceneObject& object = AddBox(hud, "SettingsPanel", TopBar::c_Gear);
    auto& panel = object.Add<SettingsPanel>();
    panel.m_SettingsButton = AddIconButton(object, "settings", Fill(), c_Blue, "gear");

    const auto window = AddPopup(root, "Settings",
                                 {.title = "Settings",
                                  .closeButton = "settings-close",
                                  .isDimmerClickable = true,
                                  .sortingOrder = Order::c_PopUps});
    panel.m_SettingsWindow = window.panel;
    panel.m_CloseButton = window.close;

    SceneObject& contents = AddContents(window);
    panel.m_SoundLever = AddSetting(contents, "sound", "Sound");
    panel.m_MusicLever = AddSetting(contents, "music", "Music");
    panel.m_HapticsLever = AddSetting(contents, "haptics", "Vibration");
    panel.m_PrivacyButton = AddTextButton(contents, "privacy", Sized({380, 116}), c_Blue, "Privacy", "shield");
    SceneObject& footer = AddBox(contents, "Footer", Sized({c_ContentWidth, 84}));
    // The footer is 84 high: the promise takes its top 44 units, and the version line reaches from
    // 36 above its bottom edge to 8 below, which leaves 4 between the two.
    AddBodyText(footer, "Promise", FromTop(22, {c_ContentWidth, 44}), "Your data never leaves this device.", 34)
        .m_Color = c_FinePrint;
    // Starts empty, so the panel's reference is the way to give it a text.
    panel.m_VersionText = AddBodyText(footer, "Version", FromBottom(14, {c_ContentWidth, 44}), "", 34);
    panel.m_VersionText->m_Color = c_FinePrint;
    manager.m_SettingsPanel = panel;
}

}  // namespace ScreenSections
