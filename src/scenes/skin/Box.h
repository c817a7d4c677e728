#pragma once

#include <string>

#include "engine/ui/Rect.h"

namespace Skin {

/// Where an element goes in its parent, in the 1080x1920 units of an overlay, with y upwards.
struct Box {
    Vec2 anchorMin = Anchor::c_Center;
    Vec2 anchorMax = Anchor::c_Center;
    Vec2 position{0, 0};  ///< Of its centre.
    Vec2 sizeDelta{0, 0};
};

/// Its centre lies `position` away from one point of the parent.
constexpr Box At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, position, size}; }
/// The same, from the parent's centre.
constexpr Box At(Vec2 position, Vec2 size) { return At(Anchor::c_Center, position, size); }
/// Centred across the parent, with its centre `depth` below the parent's top.
constexpr Box FromTop(float depth, Vec2 size) { return At(Anchor::c_Top, {0, -depth}, size); }
constexpr Box FromBottom(float height, Vec2 size) { return At(Anchor::c_Bottom, {0, height}, size); }
/// Covers the parent less a margin at each side, moved by `offset`.
constexpr Box Fill(Vec2 margin = {0, 0}, Vec2 offset = {0, 0}) {
    return {Anchor::c_BottomLeft, Anchor::c_TopRight, offset, {-2 * margin.x, -2 * margin.y}};
}

/// An empty element.
SceneObject& AddBox(SceneObject& parent, std::string name, Box box);

/// A widget that begins hidden and waits for its `OpenPanel`.
template <class Widget>
Widget& AddHidden(SceneObject& parent, std::string name, Box box) {
    SceneObject& object = AddBox(parent, std::move(name), box);
    object.SetActive(false);
    return object.Add<Widget>();
}

/// A screen-filling canvas that takes touches: an overlay, or a branch of the canvas that `parent` is on.
SceneObject& AddScreen(SceneObject& parent, std::string name, int sortingOrder);
/// The portrait middle of a screen, 1080 wide and as tall as the screen. In a wide window it stays over the play area.
SceneObject& AddColumn(SceneObject& screen);

}  // namespace Skin
