#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "scenes/skin/Elements.h"
#include "widgets/family/UILever.h"

// Buttons work on any canvas that has a `Raycaster`. On one in the world, keep these units and scale the canvas.
// A button's name is how the drive tool finds it.
namespace Skin {

inline constexpr Vec2 c_WideButton{620, 156};
inline constexpr Vec2 c_MediumButton{480, 140};
inline constexpr Vec2 c_SquareButton{104, 112};
inline constexpr Vec2 c_LeverSize{190, 96};
/// No button takes touches in less than this square, however small it looks.
inline constexpr float c_SmallestTouchArea = 88;

struct ButtonParts {
    Kestrune::UI::UIButton& widget;
    SceneObject& face;  ///< Sinks when pressed, with all that is on it.
    Row row;            ///< On the face, and empty.
};

/// A thick rounded button with nothing on it yet:
///
///     const auto multiply = AddButton(body, "multiply", FromBottom(300, c_WideButton), c_Amber);
///     multiply.row.AddIcon("video");
///     panel.m_MultiplierText = multiply.row.AddText("x3");
///     panel.m_MultiplyButton = multiply.widget;
ButtonParts AddButton(SceneObject& parent, std::string name, Box box, Tone tone);
/// With a text, after an icon if one is named.
Kestrune::UI::UIButton& AddTextButton(SceneObject& parent, std::string name, Box box, Tone tone, std::string text,
                                      const std::string& icon = {});
Kestrune::UI::UIButton& AddIconButton(SceneObject& parent, std::string name, Box box, Tone tone,
                                      const std::string& icon);

/// For a button with a widget of its own, or none: gives an element the look and a `Button`, whose `m_Face` is set.
Button& DressAsButton(SceneObject& object, Tone tone);
/// Gives an element a `Button` that is clicked anywhere in its rectangle, and no look.
Button& MakeClickable(SceneObject& object);

/// A switch that begins on.
Kestrune::UI::UILever& AddLever(SceneObject& parent, std::string name, Box box);

}  // namespace Skin
