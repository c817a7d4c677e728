/*
 * Checks where tweens have put their target at a given time and which callbacks they have fired.
 * The world's updates drive them: a test advances the clock through Run or XAfter, then compares
 * positions and reads the trace, whose letters give the order of the callbacks. Slide is linear,
 * so a position is the start plus the elapsed share of the distance. The last test evaluates a
 * curve alone, without a world.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/tween/TweenRunner.h"
#include "support/CapturedLog.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

class Tweens : public testing::Test {
protected:
    Tween Slide(float to, float seconds) { return Tween::MoveLocal(*object, Axis::X, to, seconds).Eased(Ease::Linear); }
    Action Note(char mark) {
        return [this, mark] { trace += mark; };
    }
    float XAfter(float seconds) {
        world.Run(seconds);
        // Rounded to thousandths, so that the result of many small steps can be compared exactly.
        return std::round(object->Position().x * 1000) / 1000;
    }

    TestWorld world;
    Ref<SceneObject> object = world.Create("object");
    std::string trace;
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEaseOutQuadEvenWhileInactive) {
    object->SetActive(false);
    Tween::Move(*object, {8, 0, 0}, 1).Relative().Delayed(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    world.Run(0.4f);
    object->SetPosition({2, 0, 0});
    EXPECT_EQ(trace, "");
    // At 1.0 seconds the tween is half through: 1 - 0.5 * 0.5 = 0.75 of 8 is 6, on top of the 2
    // that was set during the delay.
    EXPECT_EQ(XAfter(0.6f), 8);
    EXPECT_EQ(XAfter(0.5f), 10);
    EXPECT_EQ(trace, "sc");
}

TEST_F(Tweens, OfNoLengthCompleteInALaterUpdate) {
    // The tween made in the callback has to wait for the next update, even though it has no length
    // either.
    Slide(1, 0).OnComplete([&] { Slide(2, 0); });
    EXPECT_EQ(XAfter(0), 0);
    EXPECT_EQ(XAfter(0.01f), 1);
    EXPECT_EQ(XAfter(0.01f), 2);
}

TEST_F(Tweens, TheLaterOneWinsAndOtherAxesAreLeftAlone) {
    Slide(10, 1);
    Slide(-10, 1).Delayed(0.01f);
    Tween::MoveLocal(*object, Axis::Y, 3, 0.5f);
    world.Run(1.01f);
    EXPECT_THAT(object->Position(), IsNear(Vec3(-10, 3, 0)));
}

TEST_F(Tweens, KillingSkipsOrCompletesAndTheTargetTakesThemAlongSilently) {
    Slide(1, 1).OnComplete(Note('a')).Kill();
    Slide(2, 1).Delayed(1).OnComplete(Note('b'));
    // This one loops without end, so there is no end to complete: it is killed with the others and
    // notes no e.
    Slide(9, 1).Looped(Loop::Restart).OnComplete(Note('e'));
    Tween::KillAll(*object, Completion::Complete);
    EXPECT_EQ(XAfter(3), 2);

    const Tween paused = Slide(4, 1).OnComplete(Note('d'));
    world.Run(0.5f);
    paused.SetPaused(true);
    EXPECT_EQ(XAfter(1), 3);
    paused.SetPaused(false);
    object->Destroy();
    world.Run(1);
    // The tween went with its target, so completing it now does nothing and no d is noted.
    paused.Kill(Completion::Complete);
    EXPECT_EQ(trace, "b");
    EXPECT_EQ(world.GetTweens().Count(), 0);
}

TEST_F(Tweens, ACallbackMayKillItsOwnTweenDestroyTheTargetOrThrow) {
    CapturedLog log;
    // The callbacks refer to own, twice and sequence before these have their values, which works
    // because none runs until the world does.
    Tween own = Slide(1, 0.1f).OnStart([&] { own.Kill(); }).OnComplete(Note('a'));
    Tween twice = Slide(0, 0.1f).OnComplete([&] {
        trace += 'b';
        // Completing a tween from inside its own completion must not call it again: the trace
        // holds a single b.
        twice.Kill(Completion::Complete);
        throw std::runtime_error("capsized");
    });
    Tween sequence = Tween::Sequence(*object)
                         .Append(Slide(0, 0.2f).OnComplete([&] { sequence.Kill(); }))
                         .AppendCallback(Note('c'))
                         .OnComplete(Note('d'));
    Tween::Sequence(*object).AppendInterval(0.3f).AppendCallback([&] { object->DestroyNow(); }).Append(Slide(5, 0));
    world.Run(1);
    EXPECT_EQ(trace, "b");
    EXPECT_EQ(log.Take("capsized"), 1);
    EXPECT_EQ(world.GetTweens().Count(), 0);
}

TEST_F(Tweens, ASequenceKeepsItsOrderAtAnyFrameTime) {
    for (const float frameTime : {0.01f, 0.3f}) {
        world.m_StepTime = frameTime;
        object->SetPosition(c_Zero);
        trace.clear();
        Tween::Sequence(*object)
            .AppendCallback(Note('a'))
            .Append(Slide(1, 0.1f).OnComplete(Note('b')))
            .Join(Tween::Scale(*object, 2, 0.2f).OnComplete(Note('c')))
            .AppendInterval(0.1f)
            .Append(Slide(2, 0.6f).Relative())
            .AppendCallback(Note('d'))
            .Delayed(0.3f)
            .OnComplete(Note('e'));
        // After the delay of 0.3, b is due at 0.4 and c at 0.5, and the last slide runs from 0.6
        // to 1.2, so at 0.9 it is half way from 1 to 3. With frames of 0.3 a single update covers
        // both b and c and still has to call them in order.
        EXPECT_EQ(XAfter(0.9f), 2);
        EXPECT_EQ(trace, "abc");
        EXPECT_EQ(XAfter(0.3f), 3);
        EXPECT_EQ(trace, "abcde");
    }
}

TEST_F(Tweens, LoopAloneAndAsSequences) {
    const struct {
        Loop kind;
        float inSecondRound, inThirdRound, atEnd;
    } cases[] = {{Loop::Restart, 1, 1, 4}, {Loop::ThereAndBack, 3, 1, 4}, {Loop::Incremental, 5, 9, 12}};
    // Each round covers 4 and is seen at a quarter. In the second, Restart is at 1, ThereAndBack
    // at 4 - 1 = 3 and Incremental at 4 + 1 = 5.
    for (const auto& expected : cases) {
        for (const bool isSequence : {false, true}) {
            object->SetPosition(c_Zero);
            const Tween tween = isSequence ? Tween::Sequence(*object).Append(Slide(4, 1)) : Slide(4, 1);
            tween.Looped(expected.kind, 3);
            EXPECT_EQ(XAfter(1.25f), expected.inSecondRound);
            EXPECT_EQ(XAfter(1), expected.inThirdRound);
            EXPECT_EQ(XAfter(1), expected.atEnd);
            EXPECT_FALSE(tween.IsRunning());
        }
    }
}

TEST_F(Tweens, ASequenceComesBackThroughItsStepsInReverse) {
    Tween::Sequence(*object).Append(Slide(4, 1)).Append(Slide(2, 1)).Looped(Loop::ThereAndBack);
    // Forward goes 0, 4, 2. On the way back the second slide is undone first, 2 to 4, then the
    // first, 4 to 0, and the third round goes forward again.
    for (const float x : {2.f, 4.f, 3.f, 2.f, 3.f, 4.f, 2.f, 0.f, 2.f, 4.f, 3.f}) EXPECT_EQ(XAfter(0.5f), x);
}

TEST_F(Tweens, TurnTheShorterWayOrSpinOnward) {
    object->SetRotation(Euler(0, 350, 0));
    Tween::Rotate(*object, Euler(0, 10, 0), 1).Eased(Ease::Linear);
    world.Run(0.5f);
    // From 350 to 10 degrees the shorter way passes 0; the longer one would face backward at this
    // point.
    EXPECT_THAT(object->Forward(), IsNear(c_Forward));
    Tween::KillAll(*object);
    Tween::Spin(*object, c_Up, 360, 1).Eased(Ease::Linear).Looped(Loop::Incremental);
    world.Run(1.75f);
    // 1.75 turns are 630 degrees, which faces left. A full turn ends where it began, so blending
    // between its two end rotations would show no movement.
    EXPECT_THAT(object->Forward(), IsNear(-c_Right));
}

TEST_F(Tweens, TravelPathsAndJumps) {
    TweenPath path{{c_Zero, Vec3(0, 0, 3), Vec3(1, 0, 3)}, TweenPath::Shape::Straight, 10, 0.01f};
    Tween::FollowAtSpeed(*object, path, 2).Eased(Ease::Linear);
    world.Run(1.75f);
    // The path is 3 + 1 long and takes 2 seconds at speed 2. After 1.75 seconds 3.5 is covered,
    // 0.5 of it on the second leg.
    EXPECT_THAT(object->Position(), IsNear(Vec3(0.5f, 0, 3)));
    EXPECT_THAT(object->Forward(), IsNear(c_Right));
    world.Run(0.25f);

    Tween::Follow(*object, {{c_Zero, Vec3(2, 2, 0), Vec3(4, 0, 0)}}, 1).Eased(Ease::Linear);
    world.Run(0.25f);
    EXPECT_GT(object->Position().y, object->Position().x + 0.1f);  // Curved, not straight.
    world.Run(0.25f);
    EXPECT_THAT(object->Position(), IsNear(Vec3(2, 2, 0)));
    world.Run(0.5f);

    Tween::Jump(*object, {8, 0, 0}, -3, 2, 1).Eased(Ease::Linear);
    world.Run(0.75f);
    // Two jumps from 4 to 8 take half a second each. At 0.75 the second is at its middle, and the
    // height of -3 makes it a dip.
    EXPECT_THAT(object->Position(), IsNear(Vec3(7, -3, 0)));
    world.Run(0.25f);
    EXPECT_THAT(object->Position(), IsNear(Vec3(8, 0, 0)));
}

TEST(AnimationCurves, PassThroughTheirKeysAndHoldTheirEnds) {
    const AnimationCurve curve{{0, 0, 2}, {0.5f, 1, 2}, {1, 0.25f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    // Between the first two keys the value rises by 1 in 0.5, the same as the slope of 2 given at
    // both, so the curve is straight there.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.125f), 0.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0.25f);
}

}  // namespace
