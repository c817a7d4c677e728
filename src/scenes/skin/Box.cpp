/*
 * Turns boxes into scene objects, and gives a screen its canvas and its raycaster.
 */
#include "scenes/skin/Box.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"

namespace Skin {

SceneObject& AddBox(SceneObject& parent, std::string name, Box box) {
    return Rect::AddChild(parent, std::move(name))
        .SetAnchors(box.anchorMin, box.anchorMax)
        .SetSizeDelta(box.sizeDelta)
        .SetAnchoredPosition(box.position)
        .Object();
}

SceneObject& AddScreen(SceneObject& parent, std::string name, int sortingOrder) {
    // Under an existing canvas the screen is nested and needs a rectangle that fills its parent;
    // otherwise it becomes an overlay of its own.
    const bool isBranch = static_cast<bool>(parent.GetInAncestors<Canvas>());
    SceneObject& screen = isBranch ? AddBox(parent, std::move(name), Fill()) : parent.AddChild(std::move(name));
    if (isBranch) {
        Canvas::AddNested(screen, sortingOrder);
    } else {
        Canvas::AddOverlay(screen, sortingOrder);
    }
    screen.Add<Raycaster>();
    return screen;
}

// The anchors share one x and span the full height, so the width is fixed and the height follows
// the screen.
SceneObject& AddColumn(SceneObject& screen) {
    return AddBox(
        screen, "Column",
        {.anchorMin = Anchor::c_Bottom, .anchorMax = Anchor::c_Top, .sizeDelta{Canvas::c_ReferenceSize.x, 0}});
}

}  // namespace Skin
