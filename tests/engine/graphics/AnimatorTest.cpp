/*
 * Checks how an animator moves between states through triggers, flags, direct requests and fades.
 * Each state's pose slides one child along x over a range of its own, so a single number tells
 * both which state is showing and how far it has come. The tests change the animator, run frames
 * of a hundredth of a second and read that number.
 */
#include "engine/graphics/Animator.h"

#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

struct AnimatorTest : testing::Test {
    TestWorld world;
    // Must be declared before the animator: members are initialised in order, and the animator's
    // set-up assigns this one.
    Ref<SceneObject> arm;
    Animator& animator = world.Make<Animator>([this](Animator& made) {
        arm = made.Object().AddChild("Arm");
        const auto slide = [this](float from, float to) {
            // Copies from and to, because they are gone once slide has returned, while the pose is
            // called on later frames.
            return [=, this](float progress) { arm->SetLocalPosition({Lerp(from, to, progress), 0, 0}); };
        };
        made.m_States = {{"Idle", {.pose = slide(0, 1), .loops = true}},
                         {"Cast", {.pose = slide(10, 20), .length = 0.5f, .next = "Idle"}},
                         {"Open", {.pose = slide(30, 40)}},
                         {"Stop", {.pose = slide(50, 50), .length = 0}}};
        made.m_DefaultState = "Idle";
        made.m_Triggers = {{"Throw", "Cast"}};
        made.m_Flags = {{"Opened", {"Open", "Stop"}}};
    });

    float ArmAfter(int frames) {
        world.RunFrames(frames);
        return arm->LocalPosition().x;
    }
};

TEST_F(AnimatorTest, LoopsItsDefaultStateAndReturnsToItAfterATriggeredClip) {
    EXPECT_NEAR(ArmAfter(125), 0.25f, 0.01f);
    // A trigger that isn't in the table is ignored, whereas playing an unknown state throws.
    animator.SetTrigger("Unheard");
    animator.SetTrigger("Throw");
    EXPECT_NEAR(ArmAfter(25), 15, 0.01f);
    // Of the 35 frames, 25 finish the half-second clip and 10 run in Idle, which gives 0.1.
    EXPECT_NEAR(ArmAfter(35), 0.1f, 0.01f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_THROW(animator.Play("Missing"), std::out_of_range);
}

TEST_F(AnimatorTest, AFlagActsOnlyWhenItChanges) {
    animator.SetFlag("Opened", true);
    EXPECT_EQ(ArmAfter(150), 40);
    animator.SetFlag("Opened", true);
    // Starting Open again would throw the arm back to about 30.
    EXPECT_EQ(ArmAfter(1), 40);
    animator.SetFlag("Opened", false);
    // No frame is run here: clearing the flag enters Stop and poses the arm at once.
    EXPECT_EQ(ArmAfter(0), 50);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromWhereThingsAre) {
    animator.CrossFade("Stop", 1);
    // The fade starts from the pose as it stood, at 0. Had Idle gone on to 0.5 beneath it, the
    // blend would give 25.25.
    EXPECT_NEAR(ArmAfter(50), 25, 0.01f);
    EXPECT_EQ(ArmAfter(60), 50);
}

TEST_F(AnimatorTest, AStateAskedForWhileInactiveBeginsOnActivation) {
    animator.Object().SetActive(false);
    animator.Play("Open");
    EXPECT_EQ(ArmAfter(50), 0);
    animator.Object().SetActive(true);
    // The 50 inactive frames don't count towards the state, so it is now half way from 30 to 40.
    EXPECT_NEAR(ArmAfter(50), 35, 0.01f);
}

}  // namespace
