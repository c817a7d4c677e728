#include <gmock/gmock.h>

#include "drive/GameView.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "modes/PlayedGame.h"
#include "puzzle/board/BoatDispenser.h"
#include "puzzle/board/GridItem.h"

namespace {

using testing::AllOf, testing::Contains, testing::IsEmpty, testing::Not, testing::SizeIs;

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

/// Each popup shown now that reaches over the top bar or under the banner, with the pixels by which it does.
std::vector<std::string> PopupsOutOfRoom(const PlayedGame& game) {
    const World& world = game.GetWorld();
    float top = static_cast<float>(world.ScreenSize().y);
    float bottom = 0;
    for (const Ref<Button>& button : world.FindAll<Button>()) {
        if (button->Object().Name() == "home") top = std::min(top, Rect::Of(button->Object()).WorldBounds().min.y);
    }
    std::vector<Bounds> papers;
    for (const Ref<Image>& image : world.FindAll<Image>()) {
        const std::string& name = image->Object().Name();
        if (name == "banner") bottom = std::max(bottom, image->GetRect().WorldBounds().max.y);
        if (name != "Paper" || !image->Object().Parent() || image->Object().Parent()->Name() != "Body") continue;
        // The whole popup: its paper, its ribbon and whatever else stands out of the paper.
        Bounds whole = image->GetRect().WorldBounds();
        for (const Ref<Graphic>& part : image->Object().Parent()->GetAllInTree<Graphic>()) {
            whole = whole.Including(part->GetRect().WorldBounds());
        }
        papers.push_back(whole);
    }
    std::vector<std::string> out;
    for (const Bounds& whole : papers) {
        if (whole.max.y > top + 1) out.push_back(fmt::format("{:.0f} px over the top bar", whole.max.y - top));
        if (whole.min.y < bottom - 1) out.push_back(fmt::format("{:.0f} px under the banner", bottom - whole.min.y));
    }
    return out;
}

/// How far, in cells of the board, the highest point of `item` that stands out of the water reaches on the screen over
/// the far edge of its footprint: over the row beyond it. What lies flat on the water hides nothing that floats there.
float RiseOverTheRowBeyond(const World& world, const GridObject& item) {
    constexpr float c_Water = 0.05f;
    const Camera& camera = *Camera::Main(world);
    const float far = static_cast<float>(item.m_Index.y + item.GetSize().y) - 0.5f;
    const float x = static_cast<float>(item.m_Index.x);
    const float edge = camera.WorldToScreenPoint({x, 0, far}).y;
    const float cell = edge - camera.WorldToScreenPoint({x, 0, far - 1}).y;
    float top = std::numeric_limits<float>::lowest();
    for (const Ref<MeshRenderer>& part : item.Object().GetAllInTree<MeshRenderer>()) {
        const Mat4 toWorld = part->Object().LocalToWorld();
        for (const Mesh::Vertex& vertex : part->m_Mesh->vertices) {
            const Vec3 point(toWorld * Vec4(vertex.position, 1));
            if (point.y > c_Water) top = std::max(top, camera.WorldToScreenPoint(point).y);
        }
    }
    return (top - edge) / cell;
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

TEST_P(ScreenFit, EveryPopupInItsTallestStateStandsBetweenTheTopBarAndTheBanner) {
    struct Case {
        const char* popup;
        GameSetup setup;
        std::function<void(PlayedGame&)> open;
    };
    const auto choose = [](std::string_view button) { return [button](PlayedGame& game) { game.Choose(button); }; };
    const auto await = [](std::string_view button) { return [button](PlayedGame& game) { game.AwaitButton(button); }; };
    const Case cases[] = {
        // Short of the coins to play on, with a video ready: both ways to play on show above Retry.
        {"fail", {.levels = {TestLevels::Jam()}, .coins = 50}, [](PlayedGame& game) { game.Fail(); }},
        {"win", {}, [](PlayedGame& game) { game.Win(); }},
        {"settings", {}, choose("settings")},
        {"purchase", {.level = 11, .coins = 50, .pickers = 0}, choose("boat_picker")},
        {"unlock",
         {.levels = std::vector(6, TestLevels::OneBoat()), .level = 5},
         [](PlayedGame& game) {
             game.Win();
             game.GoOn();
             game.AwaitButton("claim");
         }},
        {"lives", {.lives = 2}, choose("lives")},
        {"boss offer", {.levels = {TestLevels::AsBoss(TestLevels::OneBoat())}}, await("boss-accept")},
        {"boss skipped",
         {.levels = {TestLevels::AsBoss(TestLevels::OneBoat())}},
         [](PlayedGame& game) {
             game.Choose("boss-accept");
             game.Choose("skip");
             game.AwaitButton("ok");
         }},
        {"extra berth", {}, choose("slot-offer")},
        {"more passengers", {.level = 15}, choose("passengers-offer")},
    };
    for (const Case& it : cases) {
        GameSetup setup = it.setup;
        setup.screenSize = GetParam();
        PlayedGame game(setup);
        it.open(game);
        game.Wait(1);
        EXPECT_THAT(PopupsOutOfRoom(game), IsEmpty()) << it.popup;
    }
}

TEST_P(ScreenFit, ALessonCoversTheOffersInTheCornersAndTakesTheirTaps) {
    std::vector levels(15, TestLevels::OneBoat());
    levels.back() = TestLevels::Tutorial();
    PlayedGame game({.levels = levels, .level = 15, .screenSize = GetParam()});
    game.Wait(3);  // The offers' buttons have come.
    ASSERT_TRUE(game.Shows("First"));
    EXPECT_THAT(game.State().buttons, AllOf(Not(Contains("coins-offer")), Not(Contains("passengers-offer"))));
    game.TapBoat("a");
    game.TapBoat("b");
    game.AwaitButton("coins-offer");
    game.AwaitButton("passengers-offer");
}

TEST_P(ScreenFit, NoBoathouseStandsFurtherOverTheRowBeyondItThanABoatAcrossThatRow) {
    // A boathouse facing each way. Those that face across the board send their boats out into their own rows, and the
    // far rows of those that face along it are those same rows.
    const auto house = [](Int2 at, std::string_view facing) {
        return fmt::format(R"({{"at": [{}, {}], "facing": "{}", "boats": [{{"id": "{}", "length": 2, "color": "red",
                               "passengers": ["red", "red", "red", "red"]}}]}})",
                           at.x, at.y, facing, facing);
    };
    const TestLevel level{fmt::format(R"({{"size": [6, 6], "slots": {{"open": 2, "rewarded": 0}},
        "boats": [{{"id": "a", "at": [2, 0], "facing": "right", "length": 2, "color": "red",
                   "passengers": ["red", "red", "red", "red"]}}],
        "dispensers": [{}, {}, {}, {}]}})",
                                      house({0, 1}, "right"), house({4, 5}, "left"), house({5, 0}, "up"),
                                      house({1, 4}, "down"))};
    PlayedGame game({.levels = {level}, .screenSize = GetParam()});
    game.Settle();

    const auto houses = game.GetWorld().FindAll<BoatDispenser>();
    ASSERT_THAT(houses, SizeIs(4));
    for (const Ref<BoatDispenser>& house : houses) {
        const int farRow = house->m_Index.y + house->GetSize().y - 1;
        float boat = -1;
        for (const Ref<GridItem>& item : GameView::BoatsOnBoard()) {
            if (!item->IsVertical() && item->m_Index.y == farRow) {
                boat = std::max(boat, RiseOverTheRowBeyond(game.GetWorld(), *item));
            }
        }
        ASSERT_GT(boat, 0) << "a boat across row " << farRow;
        EXPECT_LE(RiseOverTheRowBeyond(game.GetWorld(), *house), boat)
            << "the boathouse at " << house->m_Index.x << ", " << house->m_Index.y;
    }
}

INSTANTIATE_TEST_SUITE_P(EachScreen, ScreenFit,
                         testing::Values(Int2{540, 960}, Int2{411, 960}, Int2{1080, 2400}, Int2{768, 1024},
                                         Int2{1280, 720}),
                         [](const testing::TestParamInfo<Int2>& size) {
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

}  // namespace
