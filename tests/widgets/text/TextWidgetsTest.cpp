/*
 * Checks how text widgets abbreviate and count numbers, bend text onto a circle and size a
 * rectangle to its text. Apart from the plain abbreviation table, the tests share a fixture with
 * one label, to which each adds the widget under test. They then let frames pass and read the
 * result back from the label's text, layout or rectangle.
 */
#include <gmock/gmock.h>

#include <climits>

#include "support/Matchers.h"
#include "support/TestWorld.h"
#include "widgets/text/CircularTextLabel.h"
#include "widgets/text/NumberCounter.h"
#include "widgets/text/TextRectFitter.h"

namespace {

// The world must stay declared before the label, since members are initialised in that order and
// the label is created in the world.
struct TextWidgetsTest : testing::Test {
    TestWorld world;
    Label& label = world.Create("Text").Add<Label>();
};

TEST(NumberCounterTest, Abbreviates) {
    // Below 10000 the decimal is cut off, so 9999 gives 9.9k; from there whole thousands are
    // rounded, so 99999 gives 100k and 999999 stays at 1000k.
    const std::pair<int, const char*> cases[] = {
        {INT_MIN, "-2147483648"}, {999, "999"},      {1000, "1k"},      {1099, "1k"},
        {1100, "1.1k"},           {9999, "9.9k"},    {10000, "10k"},    {12345, "12k"},
        {99999, "100k"},          {999999, "1000k"}, {1234567, "1.2m"}, {INT_MAX, "2.1b"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberCounter::ScoreShow(value), text);
}

TEST_F(TextWidgetsTest, ACounterCountsUpInEvenStepsAfterItsDelay) {
    auto& counter = label.Object().Add<NumberCounter>();
    counter.SetValue(100, 0);
    world.Run(1.5f);
    std::vector<int> shown;
    label.OnBeforeDraw.Subscribe([&](TextLayout&) { shown.push_back(std::stoi(label.Text())); });
    counter.SetValue(145, 0.35f);
    world.Run(0.33f);
    EXPECT_TRUE(shown.empty());
    world.Run(1);
    // Steps of 2 cover the distance of 45 in 23 draws: the 22nd shows 100 + 44 = 144, and the last
    // is held to 145 instead of 146.
    ASSERT_EQ(shown.size(), 23u);
    EXPECT_EQ(shown[0], 102);
    EXPECT_EQ(shown[21], 144);
    EXPECT_EQ(shown[22], 145);
}

TEST_F(TextWidgetsTest, AnInterruptedCountNeverLeavesAWrongNumber) {
    auto& counter = label.Object().Add<NumberCounter>();
    counter.SetValue(150, 0);
    world.Run(0.1f);
    counter.SetValue(200, 0);
    world.RunFrames();
    // The new count starts from 150, the target of the interrupted one, and not from the number
    // shown at that moment.
    EXPECT_EQ(label.Text(), "152");

    // A lower value is shown at once, whatever the delay.
    counter.SetValue(80, 1);
    EXPECT_EQ(label.Text(), "80");
    world.Run(2);
    EXPECT_EQ(label.Text(), "80");

    counter.SetValue(INT_MAX, 0);
    world.Run(0.2f);
    label.Object().SetActive(false);
    EXPECT_EQ(label.Text(), "2.1b");
}

TEST_F(TextWidgetsTest, BentTextStandsOnItsCircleAndIsBentOnlyOnce) {
    label.SetText("0 0 0\n0");
    label.ForceRebuild();
    // A copy, taken before the bender is added, to compare with later.
    const TextLayout straight = label.Layout();
    label.Object().Add<CircularTextLabel>().SetRadius(100);
    // A radius may be set before the bender has found its label, while its object has yet to be shown.
    SceneObject& hidden = world.Create("Hidden");
    hidden.SetActive(false);
    Label& later = hidden.Add<Label>();
    later.SetText(label.Text());
    hidden.Add<CircularTextLabel>().SetRadius(50);
    hidden.SetActive(true);
    world.RunFrames(2);

    for (const auto& [text, radius] : {std::pair(&label, 100.f), std::pair(&later, 50.f)}) {
        // These indices are the zeros; the odd ones are spaces and the line break. Index 6 lies on
        // the second line, with a baseline of its own.
        for (const int index : {0, 2, 4, 6}) {
            const auto& before = straight.characters[index];
            const Quad& bent = text->Layout().characters[index].corners;
            const float lineRadius = radius + before.baseline;
            // Distance along the line becomes arc length: a character centred at x = 10 with a
            // line radius of 80 stands at 10 / 80 = 0.125 radians from the top.
            const float angle = (before.corners[0].x + before.corners[3].x) / 2 / lineRadius;
            const Vec3 outwards{std::sin(angle), std::cos(angle), 0};
            EXPECT_THAT((bent[0] + bent[3]) / 2.f, IsNear(outwards * (radius + before.corners[0].y))) << radius;
            EXPECT_THAT(glm::normalize(bent[1] - bent[0]), IsNear(outwards));
        }
    }
}

TEST_F(TextWidgetsTest, AFitterGoesByTheLengthOfTheText) {
    label.SetText("1234567");
    auto& fitter = label.Object().Add<TextRectFitter>();
    EXPECT_EQ(label.Text(), "1234567") << "Measuring leaves the text as it was.";
    fitter.m_Padding = 30;
    fitter.m_MinSize = 100;
    const float sixZeros = label.Measure("000000").x + 30;
    // Width follows the number of characters, each counted as a zero, so narrow ones, wide ones
    // and a multi-byte one give the same result. Short and empty texts get m_MinSize.
    const std::pair<const char*, float> cases[] = {{"12", 100}, {"111111", sixZeros}, {"WWWWW∞", sixZeros}, {"", 100}};
    for (const auto& [text, width] : cases) {
        label.SetText(text);
        world.RunFrames(2);
        EXPECT_NEAR(label.GetRect().Size().x, width, 0.01) << text;
    }
}

}  // namespace
