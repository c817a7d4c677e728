#include "scenes/screens/Pieces.h"
#include "scenes/screens/TopBarLayout.h"
#include "screens/panels/HardLevelPanel.h"

using namespace Skin;
using namespace Kestrune::UI;

namespace ScreenSections {

void AddHardLevelNotices(SceneObject& root, SceneObject& hud, UIManager& manager) {
    auto& label = AddHidden<UIPanel>(hud, "HardLabel", TopBar::c_HardLabel);
    AddLabel(AddBadge(label.Object(), "Tag", Fill(), c_Purple), "Text", Fill({14, 0}, {0, 2}), "HARD", 27);

    // Over the power-ups, with no dimmer: the player may start at once, and the mats, the quay and the board stay in
    // sight.
    SceneObject& screen = AddScreen(root, "HardLevel", Order::c_HardLevel);
    auto& popUp = AddHidden<UIPanel>(screen, "Banner", FromBottom(c_BottomStrip, {700, 170}));
    AddRibbon(popUp.Object(), Fill(), c_Purple, "Hard level!");
    for (const Vec2 end : {Anchor::c_Left, Anchor::c_Right}) {
        Pulse(AddIcon(popUp.Object(), "flame", At(end, {0, 24}, {170, 170})).Object(), 1.12f, 0.35f);
    }

    auto& holder = screen.Add<HardLevelPanel>();
    holder.m_HardLevelText = label;
    holder.m_HardLevelPopUp = popUp;
    manager.m_HardLevelPanel = holder;
}

}  // namespace ScreenSections
