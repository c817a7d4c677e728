#include <gmock/gmock.h>

#include "drive/GameView.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlacedGraphic.h"
#include "engine/ui/Rect.h"
#include "modes/PlayedGame.h"
#include "puzzle/board/BoatDispenser.h"
#include "puzzle/board/GridItem.h"
#include "screens/FocusableUI.h"
#include "screens/powerups/PowerUpGuideUI.h"
#include "support/Matchers.h"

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

/// Where a label's text lies, laid out, in the world space of its canvas.
Bounds TextBox(const Label& label) {
    const Rect& rect = label.GetRect();
    const Bounds room = rect.WorldBounds();
    const Vec2 used = label.RenderedSize() * room.Size() / rect.Size();
    const Vec2 corner = room.min + (room.Size() - used) * label.m_Alignment;
    return {corner, corner + used};
}

/// Whether two rectangles on the screen cross by more than a few pixels.
bool Cross(const Bounds& one, const Bounds& other) {
    constexpr float c_Slack = 2;  ///< Pixels.
    const Vec2 crossing = one.Within(other).Size();
    return std::min(crossing.x, crossing.y) > c_Slack;
}

/// Each pair of texts drawn now on the screen's interface whose laid-out boxes cross by more than a few pixels.
std::vector<std::string> Overlaps(const PlayedGame& game) {
    constexpr float c_LeastPixelScale = 0.05f;  ///< Labels in the harbour measure in world units, far below this.
    struct Text {
        std::string name;
        Bounds box;
    };
    std::vector<Text> texts;
    for (const Ref<Label>& label : game.GetWorld().GetInterface().ShownLabels()) {
        const Rect& rect = label->GetRect();
        if (label->Text().empty() || rect.Size().x <= 0 || rect.Size().y <= 0) continue;
        if (rect.WorldBounds().Size().x / rect.Size().x < c_LeastPixelScale) continue;
        texts.push_back({fmt::format("\"{}\"", label->Text()), TextBox(*label)});
    }
    std::vector<std::string> overlaps;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (Cross(texts[i].box, texts[j].box)) overlaps.push_back(texts[i].name + " on " + texts[j].name);
        }
    }
    return overlaps;
}

/// Each graphic that is drawn now over the overlay label showing `text`, where it crosses the label's text, by the name
/// of its object. Empty when the text reads whole; a text that is not shown is hidden by "nothing shows it".
std::vector<std::string> WhatHides(const PlayedGame& game, std::string_view text) {
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : game.GetWorld().FindAll<Canvas>()) {
        if (canvas->GetKind() != Canvas::Kind::Nested) roots.push_back(canvas);
    }
    const std::vector<PlacedGraphic> drawn = PlaceGraphics(roots);
    const auto label = std::ranges::find_if(drawn, [text](const PlacedGraphic& placed) {
        const auto* label = dynamic_cast<const Label*>(placed.graphic);
        return label && label->Text() == text && placed.IsVisible();
    });
    if (label == drawn.end()) return {"nothing shows it"};
    const Bounds box = TextBox(dynamic_cast<const Label&>(*label->graphic));
    std::vector<std::string> hiders;
    for (auto above = std::next(label); above != drawn.end(); ++above) {
        if (above->IsVisible() && Cross(above->graphic->GetRect().WorldBounds(), box)) {
            hiders.push_back(above->graphic->Object().Name());
        }
    }
    return hiders;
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

constexpr std::string_view c_PickerGuide = "Tap to call the helicopter!";
constexpr std::string_view c_MagnetGuide = "Fill a berth, then tap the magnet!";

/// Plays from level 6 to level 9, claiming each power-up as it unlocks and using neither, so that both guides stand.
void ClaimBothAndUseNeither(PlayedGame& game) {
    for (const int level : {6, 7, 8, 9}) {
        if (level == 6 || level == 9) {
            game.Choose("claim");
            game.Wait(1.5);  // The guide has faded in.
        }
        if (level < 9) {
            game.Win();
            game.GoOn();
        }
    }
}

TEST_P(ScreenFit, GuidesLeftUnusedHideNeitherEachOtherNorALesson) {
    std::vector levels(10, TestLevels::OneBoat());
    levels.back() = TestLevels::Tutorial();
    PlayedGame game({.levels = levels, .level = 6, .screenSize = GetParam()});
    ClaimBothAndUseNeither(game);

    // Each note reads whole, and lies over nothing of the other guide.
    for (const std::string_view hint : {c_PickerGuide, c_MagnetGuide}) {
        EXPECT_THAT(WhatHides(game, hint), IsEmpty()) << hint;
    }
    std::vector<std::vector<Bounds>> parts;
    for (const Ref<PowerUpGuideUI>& guide : game.GetWorld().FindAll<PowerUpGuideUI>()) {
        if (guide->Object().Name() != "Onboarding") continue;
        parts.push_back({Rect::Of(*guide->Object().Find("Note")).WorldBounds(),
                         Rect::Of(*guide->Object().Find("ring")).WorldBounds(),
                         Rect::Of(guide->m_FocusableUI->Object()).WorldBounds()});
    }
    ASSERT_THAT(parts, SizeIs(2));
    for (const Bounds& other : parts[1]) EXPECT_FALSE(Cross(parts[0][0], other));
    for (const Bounds& other : parts[0]) EXPECT_FALSE(Cross(parts[1][0], other));

    game.Win();
    game.GoOn();
    game.Wait(1.5);
    for (const std::string_view hint : {c_PickerGuide, c_MagnetGuide}) EXPECT_TRUE(game.Shows(hint)) << hint;
    EXPECT_THAT(WhatHides(game, "First"), IsEmpty());

    // The card lies over the guides, and nothing of them shows round its edges.
    constexpr float c_Slack = 2;
    const auto labels = game.GetWorld().FindAll<Label>();
    const auto lesson = std::ranges::find(labels, "First", [](const Ref<Label>& label) { return label->Text(); });
    ASSERT_NE(lesson, labels.end());
    const Bounds card = Rect::Of(*(*lesson)->Object().Find("Paper")).WorldBounds();
    for (const Ref<PowerUpGuideUI>& guide : game.GetWorld().FindAll<PowerUpGuideUI>()) {
        if (guide->Object().Name() != "Onboarding") continue;
        for (const SceneObject* part : {&guide->Object(), &guide->m_FocusableUI->Object()}) {
            for (const Ref<Graphic>& graphic : part->GetAllInTree<Graphic>()) {
                const Bounds drawn = graphic->GetRect().WorldBounds();
                EXPECT_THAT(card.Including(drawn).Size(), IsWithin(card.Size(), c_Slack)) << graphic->Object().Name();
            }
        }
    }
}

TEST_P(ScreenFit, APowerUpsHintAndWarningReadWholeBesideTheOtherGuide) {
    std::vector levels(9, TestLevels::OneBoat());
    {
        PlayedGame game({.levels = levels, .level = 6, .screenSize = GetParam()});
        ClaimBothAndUseNeither(game);
        game.Choose("boat_picker");
        game.Wait(1);
        for (const std::string_view text : {std::string_view("Tap a boat to lift it out"), c_MagnetGuide}) {
            EXPECT_THAT(WhatHides(game, text), IsEmpty()) << text;
        }
    }
    PlayedGame game({.levels = levels, .level = 6, .screenSize = GetParam()});
    ClaimBothAndUseNeither(game);
    game.Choose("passenger_magnet");
    game.Wait(0.4);  // The warning is open, and the magnet's guide still fades out.
    for (const std::string_view text : {std::string_view("Bring a boat to the quay first"), c_PickerGuide}) {
        EXPECT_THAT(WhatHides(game, text), IsEmpty()) << text;
    }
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
