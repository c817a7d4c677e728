/*
 * Builds the layer of short messages that lies above the popups. BuildToasts sets up the canvas,
 * the manager and the box its messages go into, and hands the manager BuildToast as the template
 * for a single message, whose text starts empty. AddToasts makes the whole layer and returns its
 * manager.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/Palette.h"
#include "scenes/overlays/Overlays.h"
#include "scenes/skin/Elements.h"
#include "widgets/toasts/InGameMessageItem.h"
#include "widgets/toasts/InGameMessageManager.h"
#include "widgets/toasts/InGameMessageTest.h"

using namespace Skin;

namespace {

/// Each popup of a run opens one order higher than the last, so this leaves them plenty of room.
constexpr int c_SortingOrder = 900'000;

void BuildToast(SceneObject& root) {
    Rect::Of(root);
    Image& plate = AddPlate(root, "Plate", Fill({0, -16}), Palette::c_Ink.WithAlpha(0.94f), 54);
    plate.m_BorderWidth = 4;
    plate.m_BorderColor = Palette::c_Paper;

    InGameMessageItem& item = root.Add<InGameMessageItem>();
    // On the root, so that one group covers both the plate and the text.
    item.m_MessageGroup = root.Add<CanvasGroup>();
    item.m_Text = AddBodyText(root, "Text", {{0.08f, 0}, {0.92f, 1}}, "", 54);
    item.m_Text->m_Color = c_White;
}

void BuildToasts(SceneObject& root) {
    Canvas::AddOverlay(root, c_SortingOrder);
    InGameMessageManager& toasts = root.Add<InGameMessageManager>();
    toasts.m_InGameMessageTemplate = Template("Toast", BuildToast);
    toasts.m_MessageParent = AddBox(root, "Messages", At({0, 120}, {0, 0}));
    root.Add<InGameMessageTest>();
}

}  // namespace

InGameMessageManager& AddToasts(SceneObject& parent) {
    return *parent.AddChild(Template("Toasts", BuildToasts)).Get<InGameMessageManager>();
}
