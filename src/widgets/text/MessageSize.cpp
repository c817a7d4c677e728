/*
 * Measures a label's text, broken in two if it is too wide, without changing the label.
 */
#include "widgets/text/MessageSize.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace {

constexpr Vec2 c_RoomAroundText{1.4f, 1.2f};

}  // namespace

std::string BrokenInTwo(std::string_view text) {
    // Three spaces give (3 + 1) / 2 = 2, so "a b c d" breaks at its second space, which is kept
    // after the break.
    const auto middleWord = (std::ranges::count(text, ' ') + 1) / 2;
    std::string broken;
    int word = 0;
    for (const char character : text) {
        if (character == ' ' && ++word == middleWord) broken += '\n';
        broken += character;
    }
    return broken;
}

Vec2 MessageSize(const Label& label) {
    const Int2 screen = label.GetWorld().ScreenSize();
    Vec2 size = label.Measure(label.Text());
    // Scaled to pixels only for the comparison; the result stays in the label's own units.
    const float pixelsWide = size.x * Canvas::OverlayScale(screen);
    if (1.5f * pixelsWide >= static_cast<float>(screen.x)) size = label.Measure(BrokenInTwo(label.Text()));
    return size * c_RoomAroundText;
}
