#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <span>

#include "engine/ui/Font.h"

namespace {

using Character = TextLayout::Character;

constexpr char32_t c_Replacement = 0xFFFD;
constexpr float c_WrapTolerance = 0.01f;  ///< A box made exactly as wide as its text must not wrap it.

/// Takes one character off the front. A byte that begins no sequence is taken alone, as a replacement character.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return c_Replacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return c_Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// Takes a colour tag off the front, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color>& openColors) {
    constexpr std::string_view opening = "<color=#", closing = "</color>";
    if (text.starts_with(closing)) {
        if (!openColors.empty()) openColors.pop_back();
        text.remove_prefix(closing.size());
        return true;
    }
    constexpr std::size_t end = opening.size() + 6;
    if (!text.starts_with(opening) || text.size() <= end || text[end] != '>') return false;
    std::uint32_t rgb = 0;
    if (std::from_chars(&text[opening.size()], &text[end], rgb, 16).ptr != &text[end]) return false;
    openColors.push_back(Color::Hex(rgb));
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Character> Parse(std::string_view text) {
    std::vector<Character> characters;
    std::vector<Color> openColors;
    while (!text.empty()) {
        if (TakeTag(text, openColors)) continue;
        Character& character = characters.emplace_back();
        character.code = TakeCharacter(text);
        character.isVisible = character.code > ' ' && !Font::Get().Measure(character.code).box.IsEmpty();
        if (!openColors.empty()) character.color = openColors.back();
    }
    return characters;
}

float Advance(const Character& character, float fontSize) {
    return character.code < ' ' ? 0 : Font::Get().Measure(character.code).advance * fontSize;
}

/// How many characters go on the line. It breaks at spaces only, so a word that is too long sticks out.
std::size_t LineLength(std::span<const Character> rest, const TextFormat& format, float room) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].code == '\n') return i + 1;
        width += Advance(rest[i], format.fontSize);
        if (rest[i].code == ' ') {
            lastBreak = i + 1;
        } else if (format.wraps && lastBreak > 0 && width > room + c_WrapTolerance) {
            return lastBreak;
        }
    }
    return rest.size();
}

/// Without the white space at its end.
float LineWidth(std::span<const Character> line, float fontSize) {
    float pen = 0, width = 0;
    for (const Character& character : line) {
        pen += Advance(character, fontSize);
        if (character.isVisible) width = pen;
    }
    return width;
}

std::vector<std::span<Character>> SplitLines(std::span<Character> characters, const TextFormat& format, float room) {
    std::vector<std::span<Character>> lines;
    for (std::span<Character> rest = characters; !rest.empty(); rest = rest.subspan(lines.back().size())) {
        lines.push_back(rest.first(LineLength(rest, format, room)));
    }
    return lines;
}

/// The narrowest room, to a hundredth of an em, that sets the text in as many lines as `room` does.
float BalancedRoom(std::span<Character> characters, const TextFormat& format, float room) {
    const std::size_t count = SplitLines(characters, format, room).size();
    float least = 0, most = room;
    while (most - least > format.fontSize / 100) {
        const float middle = (least + most) / 2;
        (SplitLines(characters, format, middle).size() > count ? least : most) = middle;
    }
    return most;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, const Bounds& box) {
    const float em = format.fontSize;
    TextLayout layout{.characters = Parse(text), .fontSize = em};

    float room = box.Size().x;
    if (format.wraps && format.balances) room = BalancedRoom(layout.characters, format, room);
    const std::vector<std::span<Character>> lines = SplitLines(layout.characters, format, room);
    if (lines.empty()) return layout;

    const float lineHeight = Font::c_LineHeight * em;
    layout.size.y = lineHeight * static_cast<float>(lines.size());
    const Vec2 origin = box.At(format.alignment);
    const float top = origin.y + layout.size.y * (1 - format.alignment.y);

    // Capitals and digits stand in the middle of their line, which is where the eye expects them in a button.
    float baseline = top - (lineHeight + Font::c_CapHeight * em) / 2;
    for (const std::span<Character> line : lines) {
        const float width = LineWidth(line, em);
        Vec2 pen{origin.x - width * format.alignment.x, baseline};
        for (Character& character : line) {
            const Bounds glyph = character.isVisible ? Font::Get().Measure(character.code).box : Bounds();
            character.corners = Bounds{pen + glyph.min * em, pen + glyph.max * em}.Corners();
            character.line = static_cast<int>(layout.lines.size());
            character.baseline = baseline;
            pen.x += Advance(character, em);
        }
        layout.lines.push_back({baseline, width});
        layout.size.x = std::max(layout.size.x, width);
        baseline -= lineHeight;
    }
    return layout;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += TakeCharacter(text) > 0xFFFF ? 2 : 1;
    return length;
}
