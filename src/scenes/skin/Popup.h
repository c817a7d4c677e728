#pragma once

#include <concepts>
#include <string>

#include "engine/ui/Canvas.h"
#include "scenes/skin/Buttons.h"
#include "widgets/family/UIPanel.h"

namespace Skin {

/// A dark layer over all of `screen` that keeps touches from what lies beneath. It begins hidden.
TransparentBackgroundController& AddDimmer(SceneObject& screen, bool isClickable = false);

struct PopupStyle {
    std::string title;
    Vec2 size{840, 900};      ///< Of the paper. The ribbon covers its top 80 units.
    Tone tone = c_Blue;       ///< Of the ribbon.
    std::string closeButton;  ///< The name of a button in the top right corner; empty for none.
    bool isDimmerClickable = false;
    int sortingOrder = 300;  ///< Until it is opened with another.
    /// From the bottom of the screen to the paper's, for a popup that must leave the top of the harbour in sight: the
    /// paper grows upwards from there, however tall its contents make it. Below zero, the paper stands in the middle.
    float fromBottom = -1;
};

/// All of a popup but its behaviour.
struct PopupFrame {
    SceneObject& screen;  ///< Always active: has the canvas, and holds the dimmer and the body.
    SceneObject& body;    ///< The paper, which begins hidden. The popup's contents go on it.
    Rect& frame;          ///< What the contents make as tall as they need: the body, or the stand that it fills.
    Label& title;
    TransparentBackgroundController& dimmer;
    Ref<Kestrune::UI::UIButton> close;
};

template <class Panel>
struct Popup : PopupFrame {
    Panel& panel;  ///< On the body, with its canvas and dimmer set.
};

PopupFrame AddPopupFrame(SceneObject& parent, std::string name, const PopupStyle& style);

/// A cream popup with a ribbon title, over a dimmer, on a canvas of its own:
///
///     const auto skipped = AddPopup<MessagePanel>(root, "BossSkipped", {.title = "Skipped", .size = {840, 600}});
///     AddBodyText(skipped.body, "Message", FromTop(230, {700, 200}), "The boss will be back.");
///     skipped.panel.m_OkButton = AddTextButton(skipped.body, "ok", FromBottom(130, c_MediumButton), c_Green, "OK");
template <std::derived_from<Kestrune::UI::UIPanel> Panel = Kestrune::UI::UIPanel>
Popup<Panel> AddPopup(SceneObject& parent, std::string name, const PopupStyle& style) {
    const PopupFrame frame = AddPopupFrame(parent, std::move(name), style);
    Panel& panel = frame.body.Add<Panel>();
    panel.m_ParentCanvas = frame.screen.Get<Canvas>();
    panel.m_TransparentBackgroundController = frame.dimmer;
    return {frame, panel};
}

/// A title banner with folded tails, as on a popup. Returns its label.
Label& AddRibbon(SceneObject& parent, Box box, Tone tone, std::string title);

}  // namespace Skin
