#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/skin/Box.h"

namespace Skin {

/// The paint of a raised surface.
struct Tone {
    Color top;
    Color bottom;
    Color lip;
};

inline constexpr Tone c_Green{Color::Hex(0x6BDB4F), Color::Hex(0x38B83E), Color::Hex(0x1F8536)};   ///< Goes on.
inline constexpr Tone c_Amber{Color::Hex(0xFFCB3D), Color::Hex(0xFFA222), Color::Hex(0xC96E12)};   ///< An offer.
inline constexpr Tone c_Blue{Color::Hex(0x56A8FF), Color::Hex(0x337EF5), Color::Hex(0x1F54B8)};    ///< Navigation.
inline constexpr Tone c_Danger{Color::Hex(0xFF6F61), Color::Hex(0xEB3D3D), Color::Hex(0xA8232F)};  ///< Red.
inline constexpr Tone c_Purple{Color::Hex(0xB070F5), Color::Hex(0x8A45E0), Color::Hex(0x5C2AA6)};  ///< Hard levels.
inline constexpr Tone c_Slate{Color::Hex(0xB4C3D3), Color::Hex(0x8FA2B8), Color::Hex(0x5E7389)};   ///< Locked.
inline constexpr Tone c_Cream{Color::Hex(0xFFFAEE), Color::Hex(0xFFEFD0), Color::Hex(0xD9AE72)};   ///< Paper.

/// The width of the ink line around every surface.
inline constexpr float c_InkLine = 5;

/// White with an ink outline, on one line, shrinking when it would not fit its box.
Label& AddLabel(SceneObject& parent, std::string name, Box box, std::string text, float fontSize);
/// Plain ink for paper, wrapped to its box and shrinking when it would not fit.
Label& AddBodyText(SceneObject& parent, std::string name, Box box, std::string text, float fontSize = 50);
/// An icon of assets/icons, on an object of the same name.
Image& AddIcon(SceneObject& parent, const std::string& icon, Box box);
/// An icon in front of sun rays: the prize or subject of a popup. The box is the icon's.
Image& AddShowcase(SceneObject& parent, const std::string& icon, Box box);

/// A flat rounded rectangle.
Image& AddPlate(SceneObject& parent, std::string name, Box box, Color color, float cornerRadius = Image::c_Round);
/// The dark capsule behind a counter.
SceneObject& AddPill(SceneObject& parent, std::string name, Box box);
/// A sunken patch that groups things on paper.
SceneObject& AddWell(SceneObject& parent, std::string name, Box box);
/// A raised glossy surface with a lip, like a button that can't be pressed. Its lip lies inside the box; what stands
/// on it goes on its child "Face", which is returned.
SceneObject& AddSlab(SceneObject& parent, std::string name, Box box, Tone tone);
/// Makes a slab of an element that exists, and returns its face.
SceneObject& DressAsSlab(SceneObject& object, Tone tone);
/// How far a slab's face stands above its base.
float LipDepth(SceneObject& slab);
/// A round tag for a corner. Put a label or an icon on it.
SceneObject& AddBadge(SceneObject& parent, std::string name, Box box, Tone tone);

/// Icons and labels side by side, centred together and sized by the row's height.
class Row {
public:
    Row(SceneObject& parent, std::string name, Box box);

    SceneObject& Object() const { return *m_Object; }
    /// `scale` is relative to what suits the row.
    Image& AddIcon(const std::string& icon, float scale = 1) const;
    Label& AddText(std::string text, float scale = 1) const;
    /// Extra room between two groups.
    void AddGap() const;

private:
    Ref<SceneObject> m_Object;
    float m_Height;
};

/// A coin and an amount. Returns the amount's label, whose parent is the whole.
Label& AddCoinLabel(SceneObject& parent, std::string name, Box box, std::string amount);

}  // namespace Skin
