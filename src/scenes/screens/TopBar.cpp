#include "scenes/screens/Pieces.h"
#include "scenes/screens/TopBarLayout.h"
#include "screens/panels/LevelPanel.h"
#include "screens/panels/SoftCurrencyPanel.h"
#include "widgets/text/NumberCounter.h"

using namespace Skin;
using namespace Kestrune::UI;

namespace ScreenSections {
namespace {

/// Seconds, about as long as the first flying coin takes to land.
constexpr float c_CoinCountDelay = 0.6f;
constexpr float c_CoinCountDuration = 0.5f;

void AddLevelNumber(SceneObject& hud, UIManager& manager) {
    SceneObject& object = AddBox(hud, "LevelPanel", Fill());
    SceneObject& pill = AddPill(object, "Pill", TopBar::c_Level);
    auto& panel = object.Add<LevelPanel>();
    panel.m_OverrideRect = Rect::Of(pill);
    panel.m_LevelText = AddLabel(pill, "Level", Fill({24, 0}, {0, 2}), "Level 1", 50);
    manager.m_LevelPanel = panel;

    // The screen manager never closes the home button. Here it leaves with the level number when the menu opens.
    manager.m_HomeButton = AddCornerButton(object, "home", TopBar::c_Home);
}

SceneObject& AddCoinCounter(SceneObject& hud, UIManager& manager) {
    SceneObject& object = AddBox(hud, "Coins", TopBar::c_Coins);
    Canvas::AddNested(object, Order::c_Counters);
    SceneObject& body = AddBox(object, "Body", Fill());
    SceneObject& pill = AddPill(body, "Pill", Fill({8, 4}, {8, 0}));
    Label& amount = AddLabel(pill, "Amount", Fill({44, 0}, {26, 2}), "0", 46);
    Image& coin = AddIcon(body, "coin", At(Anchor::c_Left, {42, 0}, {88, 88}));

    auto& panel = object.Add<SoftCurrencyPanel>();
    // Opening the counter then leaves its glide alone, so a quick restart can't strand it over the level number.
    panel.m_OverrideRect = Rect::Of(body);
    panel.m_SoftCurrencyText = amount.Object().Add<NumberCounter>();
    panel.m_SoftCurrencyText->Duration = c_CoinCountDuration;
    panel.m_SoftCurrencyRegisterDelay = c_CoinCountDelay;
    panel.m_GameplayPosition = AddBox(hud, "CoinsInLevel", TopBar::c_Coins);
    panel.m_MainMenuPosition = AddBox(hud, "CoinsInMenu", TopBar::c_CoinsInMenu);
    // There is no shop for it to open, so its button has nothing to touch.
    panel.m_Button = pill.Add<UIButton>();
    panel.m_Button->m_Button = pill.Add<Button>();
    manager.m_SoftCurrencyPanel = panel;
    return coin.Object();
}

}  // namespace

SceneObject& AddTopBar(SceneObject& hud, UIManager& manager) {
    AddLevelNumber(hud, manager);
    manager.m_RestartPanel = AddCornerButton(hud, "restart", TopBar::c_Restart);
    return AddCoinCounter(hud, manager);
}

}  // namespace ScreenSections
