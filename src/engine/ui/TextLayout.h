#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/Bounds.h"

/// Text set in lines, in the local space of its label.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        bool isVisible = false;  ///< White space is not.
        int line = 0;
        float baseline = 0;
        Quad corners{};              ///< With an even margin around the glyph, for its outline.
        std::optional<Color> color;  ///< From a colour tag.
    };
    struct Line {
        float baseline = 0;
        float width = 0;
    };

    std::vector<Character> characters;
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{0, 0};
};

struct TextFormat {
    float fontSize = 48;
    Vec2 alignment = Anchor::c_Center;
    bool wraps = false;
    /// A wrapped text keeps its number of lines but makes them as even as it can, so that no word is left alone.
    bool balances = false;
};

/// Sets UTF-8 text in `box`. "<color=#RRGGBB>" and "</color>" enclose a coloured span; any other tag is plain text.
TextLayout LayOutText(std::string_view text, const TextFormat& format, const Bounds& box);

/// How many 16-bit units the text would take as UTF-16.
int Utf16Length(std::string_view text);
