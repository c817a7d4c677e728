#pragma once

#include <string>

#include "scenes/skin/Skin.h"
#include "widgets/family/ButtonPanel.h"

// What several sections of the interface have in common.
namespace ScreenSections {

/// The width of what stands on a popup's paper.
inline constexpr float c_ContentWidth = 700;

/// For an element that a stack places.
constexpr Skin::Box Sized(Vec2 size) { return Skin::At({0, 0}, size); }

/// A column of elements, top to bottom, that closes up around those that are hidden.
SceneObject& AddStack(SceneObject& parent, std::string name);
/// The stack on a popup's paper. The paper is always as tall as it needs.
SceneObject& AddContents(const Skin::PopupFrame& popup);
/// For a stack: a popup's subject in front of its rays, with the room that they need. `size` is the subject's own.
Image& AddSubject(SceneObject& stack, const std::string& icon, float size = 240);
/// For a stack: a popup's message, with room for so many lines.
Label& AddMessage(SceneObject& stack, std::string text, int lines = 2);

/// Sets a price tag into the right of a wide button, and keeps the button's row to the left. Returns the amount.
Label& AddPrice(const Skin::ButtonParts& button);

/// A panel that is all one square button, which wears the icon of its name.
Kestrune::UI::ButtonPanel& AddCornerButton(SceneObject& parent, const std::string& name, Skin::Box box);
/// Makes an element breathe, to draw the eye.
void Pulse(SceneObject& element, float scale, float seconds);

}  // namespace ScreenSections
