#include <gmock/gmock.h>

#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "modes/PlayedGame.h"

namespace {

using testing::IsEmpty;

/// Each shown label whose text, laid out, is wider or taller than its rectangle.
std::vector<std::string> Spills(const PlayedGame& game) {
    constexpr float c_Slack = 1;  ///< In interface units; a glyph's antialiased edge may reach that far.
    std::vector<std::string> spills;
    for (const Ref<Label>& label : game.GetWorld().FindAll<Label>()) {
        if (!label->IsEnabled() || label->Text().empty()) continue;
        const Vec2 room = label->GetRect().Size();
        const Vec2 used = label->RenderedSize();
        if (used.x > room.x + c_Slack || used.y > room.y + c_Slack) {
            spills.push_back(fmt::format("{} \"{}\" needs {:.0f}x{:.0f} in {:.0f}x{:.0f}", label->Object().Name(),
                                         label->Text(), used.x, used.y, room.x, room.y));
        }
    }
    return spills;
}

/// Each pair of texts drawn now on the screen's interface whose laid-out boxes cross by more than a few pixels.
std::vector<std::string> Overlaps(const PlayedGame& game) {
    constexpr float c_Slack = 2;                ///< Pixels.
    constexpr float c_LeastPixelScale = 0.05f;  ///< Labels in the harbour measure in world units, far below this.
    struct Text {
        std::string name;
        Bounds box;
    };
    std::vector<Text> texts;
    for (const Ref<Label>& label : game.GetWorld().GetInterface().ShownLabels()) {
        const Rect& rect = label->GetRect();
        if (label->Text().empty() || rect.Size().x <= 0 || rect.Size().y <= 0) continue;
        const Bounds room = rect.WorldBounds();
        const Vec2 scale = room.Size() / rect.Size();
        if (scale.x < c_LeastPixelScale) continue;
        const Vec2 used = label->RenderedSize() * scale;
        const Vec2 corner = room.min + (room.Size() - used) * label->m_Alignment;
        texts.push_back({fmt::format("\"{}\"", label->Text()), {corner, corner + used}});
    }
    std::vector<std::string> overlaps;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Vec2 crossing = texts[i].box.Within(texts[j].box).Size();
            if (std::min(crossing.x, crossing.y) > c_Slack) overlaps.push_back(texts[i].name + " on " + texts[j].name);
        }
    }
    return overlaps;
}

class ScreenFit : public testing::TestWithParam<Int2> {
protected:
    /// The longest values a player meets: a level number of three digits and the most coins the counter abbreviates.
    GameSetup Longest(std::vector<TestLevel> levels) const {
        return {.levels = std::move(levels),
                .level = 999,
                .coins = 999'999,
                .pickers = 0,
                .magnets = 0,
                .screenSize = GetParam()};
    }
    void ExpectFits(const PlayedGame& game, const char* screen) const {
        EXPECT_THAT(Spills(game), IsEmpty()) << screen;
        EXPECT_THAT(Overlaps(game), IsEmpty()) << screen;
    }
};

TEST_P(ScreenFit, NoTextSpillsItsBoxOrCoversAnotherWithTheLongestValues) {
    {
        PlayedGame game(Longest({TestLevels::OneBoat()}));
        ExpectFits(game, "gameplay");
        game.Choose("settings");
        ExpectFits(game, "settings");
        game.Choose("settings-close");
        game.Choose("boat_picker");
        ExpectFits(game, "power-up shop");
        game.Choose("close");
        game.Choose("lives");
        ExpectFits(game, "lives");
        game.Choose("close");
        game.Wait(1);
        game.Win();
        ExpectFits(game, "win");
    }
    PlayedGame game(Longest({TestLevels::AsBoss(TestLevels::Jam())}));
    game.AwaitButton("boss-accept");
    ExpectFits(game, "boss");
    game.Choose("boss-accept");
    game.Wait(1);
    game.Fail();
    ExpectFits(game, "fail");
    game.Choose("retry");
    game.Choose("boss-accept");
    game.Choose("home");
    game.Wait(2);
    ExpectFits(game, "main menu");
}

INSTANTIATE_TEST_SUITE_P(EachScreen, ScreenFit,
                         testing::Values(Int2{540, 960}, Int2{1080, 2400}, Int2{768, 1024}, Int2{1280, 720}),
                         [](const testing::TestParamInfo<Int2>& size) {
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

}  // namespace
