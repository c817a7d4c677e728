/*
 * Runs the animation widgets through simulated seconds and compares scale, direction, fill and
 * particle settings with the values expected at chosen moments. Each test builds its own
 * TestWorld, and time passes only through Run, so an expected number depends on the sum of the
 * runs before it. A widget that is to start by itself gets its fields in the callback handed to
 * Make, not afterwards.
 */
#include <gtest/gtest.h>

#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"
#include "widgets/animations/CustomParticleController.h"
#include "widgets/animations/FloatingIconAnimationController.h"
#include "widgets/animations/LoadingBar.h"
#include "widgets/animations/UIPulseAnimation.h"

namespace {

TEST(AnimationsTest, APulseGoesThereAndBackOnceStartedAndIgnoresItsScalesWithoutTheOverride) {
    TestWorld world;
    auto& pulse = world.Make<UIPulseAnimation>([](UIPulseAnimation& made) {
        Rect::Of(made.Object());
        made.m_TargetScale = 1.3f;
        made.m_AutoStart = true;
    });
    const auto scaleAfter = [&](float seconds) {
        world.Run(seconds);
        return pulse.Object().LocalScale().x;
    };
    // The peak is 1.15, not the 1.3 of m_TargetScale, because m_OverrideTargetScale is still off.
    EXPECT_NEAR(scaleAfter(1), 1.15, 0.001);
    // Turning the pulse off and on at its peak must not restart it: one more second brings it back
    // down to 1.
    pulse.SetEnabled(false);
    pulse.SetEnabled(true);
    EXPECT_NEAR(scaleAfter(1), 1, 0.001);
    EXPECT_NEAR(scaleAfter(0.5f), 1.075, 0.005);
    pulse.KillPulse();
    EXPECT_EQ(scaleAfter(1), 1);

    pulse.m_OverrideTargetScale = true;
    pulse.m_InitialScale = 0.5f;
    pulse.InitiatePulse();
    // With the override on, halfway from 0.5 to 1.3 is 0.9.
    EXPECT_NEAR(scaleAfter(0.5f), 0.9, 0.02);

    auto& bare = world.Make<UIPulseAnimation>([](UIPulseAnimation& made) { made.m_AutoStart = true; });
    world.Run(1);
    bare.KillPulse();
    EXPECT_EQ(bare.Object().LocalScale().x, 1) << "Without a rectangle nothing pulses.";
}

TEST(AnimationsTest, AnIconKeepsTurningAndBeginsAfreshWhenEnabledAgain) {
    TestWorld world;
    auto& icon = world.Make<FloatingIconAnimationController>([](auto& made) { made.m_AutoStart = true; });
    world.Run(2.33f);
    EXPECT_THAT(icon.Object().Forward(), IsWithin(c_Right, 0.15f));
    icon.SetEnabled(false);
    world.Run(0.3f);
    EXPECT_THAT(icon.Object().Forward(), IsNear(c_Forward));
    icon.SetEnabled(true);
    world.Run(0.5f);
    EXPECT_THAT(icon.Object().Forward(), IsWithin(-c_Forward, 0.15f));

    // The second kill comes when no turning is left to stop, and must still reset a rotation set
    // from outside.
    icon.KillPulse();
    icon.Object().SetRotation(Euler(0, 90, 0));
    icon.KillPulse();
    EXPECT_THAT(icon.Object().Forward(), IsNear(c_Forward)) << "a later kill sets it straight again";
}

TEST(AnimationsTest, ALoadingBarFillsInItsMinimumTimeAndItsDotsRunUntilItCompletes) {
    // Without a fetch the dots run until the time-out at 5 s; with one already done they stop at
    // the minimum time, 2 s.
    for (const auto& [isFetched, lastChange] : {std::pair(false, 5.0), std::pair(true, 2.0)}) {
        TestWorld world;
        auto& bar = world.Make<LoadingBar>();
        bar.m_FillImage = bar.Object().Add<Image>();
        bar.m_LoadingText = bar.Object().Add<Label>();
        bar.m_MinLoadingDuration = 2;
        bar.m_TimeOutDuration = 5;
        bar.m_RemoteFetchCompleted = isFetched;
        double changedAt = 0;
        Label::OnTextChanged.Subscribe([&](Label&) { changedAt = world.Now(); });

        world.Run(0.5f);
        EXPECT_NEAR(bar.m_FillImage->m_FillAmount, 0.25, 0.01);
        EXPECT_EQ(bar.m_LoadingText->Text(), "Loading...");
        world.Run(7);
        EXPECT_EQ(bar.m_FillImage->m_FillAmount, 1);
        EXPECT_NEAR(changedAt, lastChange, 0.21);
    }
}

TEST(AnimationsTest, ATintedEffectPlaysAndGoesWhenItsLongestPieceHasEnded) {
    TestWorld world;
    // A Ref rather than a plain reference, because the last check asks about the effect after it
    // is gone.
    const Ref<CustomParticleController> effect = world.Make<CustomParticleController>();
    effect->m_Particle = effect->Object().Add<ParticleSystem>();
    effect->m_Particle->m_StartDelay = 0.5f;
    ParticleSystem& sparks = effect->Object().AddChild("Sparks").Add<ParticleSystem>();
    sparks.m_StartDelay = 1;
    sparks.m_Duration = 2;
    sparks.m_StartSpeed = {1, 3};
    effect->m_SubParticles = {sparks};

    effect->Initialize(MakeMaterial({}), c_Red, 2);
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_EQ(sparks.m_StartColor, c_Red);
    EXPECT_EQ(sparks.m_StartSpeed.high, 6);
    EXPECT_TRUE(effect->m_Particle->m_Material);
    EXPECT_FALSE(sparks.m_Material);
    // Sparks ends at 3 s, its delay of 1 plus its duration of 2, and the two checks at 2.95 s and
    // 3.05 s stand on either side.
    world.Run(2.95f);
    EXPECT_TRUE(effect);
    world.Run(0.1f);
    EXPECT_FALSE(effect);
}

}  // namespace
