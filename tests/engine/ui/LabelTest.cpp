/*
 * Checks how text is laid out, when a label redoes its layout, and the distance field computed
 * from a mask. The layout cases call LayOutText directly and compare visible characters line by
 * line, the label test records change events in a running world, and the distance test holds the
 * result against a brute-force search.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/DistanceField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "support/TestWorld.h"

namespace {

/// The visible characters, with a bar between lines.
std::u32string Shown(const TextLayout& layout) {
    std::u32string shown;
    int line = 0;
    for (const auto& character : layout.characters) {
        if (!character.isVisible) continue;
        // Adds a bar for each line passed since the last visible character, so an empty line shows
        // as two bars.
        shown.append(character.line - line, U'|');
        line = character.line;
        shown += character.code;
    }
    return shown;
}

TEST(TextLayoutTest, ReadsTagsAndUtf8AndBreaksLinesPlainlyOrBalanced) {
    using Cases = std::initializer_list<std::pair<std::string_view, std::u32string_view>>;
    // Each text in lines no wider than `widest`; balanced lines keep their count.
    const auto expect = [](std::string_view widest, bool balances, Cases cases) {
        // The width is that of a sample text laid out without wrapping, so the cases need no
        // measurements of the font.
        const Bounds box{{0, 0}, {LayOutText(widest, {}, {}).size.x, 0}};
        for (const auto& [text, shown] : cases) {
            const TextLayout layout = LayOutText(text, {.wraps = true, .balances = balances}, box);
            EXPECT_EQ(Shown(layout), shown) << text;
            EXPECT_EQ(layout.lines.size(), LayOutText(text, {.wraps = true}, box).lines.size()) << text;
        }
    };
    // Spaces are not visible and drop out of the expected text. A malformed colour tag stays as
    // plain text, and a stray 0x80 byte or a sequence cut short becomes one U+FFFD.
    expect("one two", false,
           {
               {"one two one", U"onetwo|one"},
               {"unbreakableword a", U"unbreakableword|a"},
               {"a\n\nb", U"a||b"},
               {"<color=#FF0000>one</color> two", U"onetwo"},
               {"<color=#FF00zz>", U"<color=#FF00zz>"},
               {"<color=#FF", U"<color=#FF"},
               {"∞é", U"∞é"},
               {"\x80x\xE2\x88", U"\uFFFDx\uFFFD"},
           });
    // No word is left alone on a line.
    expect("aaaa bbbb cccc", true,
           {
               {"aaaa bbbb cccc dd", U"aaaabbbb|ccccdd"},
               {"aaaa bbbb cccc", U"aaaabbbbcccc"},
               {"aaaa bbbb cccc aaaa", U"aaaabbbb|ccccaaaa"},
               {"unbreakablewordthatsticksout a", U"unbreakablewordthatsticksout|a"},
           });
    // Tags nest: closing the inner one brings back the red around it, and after the outer one
    // there is no colour.
    const TextLayout tagged = LayOutText("<color=#FF0000>a<color=#000000>b</color>c</color>d", {}, {});
    EXPECT_EQ(tagged.characters[1].color, c_Black);
    EXPECT_EQ(tagged.characters[2].color, c_Red);
    EXPECT_EQ(tagged.characters[3].color, std::nullopt);
    // 1 for the letter, 1 for the infinity sign and 2 for the emoji, which needs a surrogate pair.
    EXPECT_EQ(Utf16Length("a∞\U0001F600"), 4);
}

TEST(LabelTest, IsRebuiltOnceAtTheEndOfAFrameInWhichItChangedWhileShown) {
    TestWorld world;
    Label& label = Canvas::AddOverlay(world.Create("Canvas")).Object().AddChild("Text").Add<Label>();
    label.m_Wraps = true;
    std::vector<std::string> rebuilt;
    Label::OnTextChanged.Subscribe([&](Label& changed) {
        EXPECT_TRUE(world.GetInterface().IsRebuilding());
        rebuilt.push_back(changed.Text());
    });
    label.SetText("first");
    label.SetText("two words");
    world.RunFrames(3);
    EXPECT_EQ(label.Layout().lines.size(), 2u);

    // A new width alone causes a rebuild too, which is why "two words" is recorded twice.
    label.GetRect().SetWidth(500);
    world.RunFrames(3);
    EXPECT_EQ(label.Layout().lines.size(), 1u);

    // Set and hidden within one frame, this text leaves no entry.
    label.SetText("hidden");
    label.Object().SetActive(false);
    world.RunFrames();
    label.SetText("shown again");
    label.Object().SetActive(true);
    world.RunFrames();
    EXPECT_THAT(rebuilt, testing::ElementsAre("two words", "two words", "shown again"));
}

TEST(DistanceFieldTest, AgreesWithASearchOfEveryCell) {
    constexpr Int2 size{23, 17};
    Random random(5);
    std::vector<bool> mask;
    // Columns 0 to 14 are sparsely set and the rest sparsely clear, so the field has both signs.
    for (int i = 0; i < size.x * size.y; ++i) mask.push_back((random.Unit() < 0.03f) != (i % size.x > 14));
    const std::vector<float> distances = SignedDistances(mask, size);
    for (int i = 0; i < std::ssize(mask); ++i) {
        float nearest = 99;
        for (int j = 0; j < std::ssize(mask); ++j) {
            if (mask[j] != mask[i])
                nearest = std::min(nearest, glm::length(Vec2(i % size.x - j % size.x, i / size.x - j / size.x)));
        }
        // Distances run to the edge between cells, half a cell short of the neighbour's centre:
        // beside a cell of the other kind that is 0.5 inside and -0.5 outside.
        ASSERT_NEAR(distances[i], mask[i] ? nearest - 0.5f : 0.5f - nearest, 1e-4) << i;
    }
}

}  // namespace
