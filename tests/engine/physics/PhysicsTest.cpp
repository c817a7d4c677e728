/*
 * Checks rays, triggers, solid contacts and the pointer against a running world. The fixture
 * builds boxes, triggers and balls, and Witness components on them record the callbacks they
 * receive. Most tests place objects, run frames and compare these records with geometry worked out
 * by hand. Sizes are chosen to leave narrow gaps, so a small error in a sweep or a transform turns
 * a miss into a hit or the reverse.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

struct Witness : Component {
    int entries = 0;
    int stays = 0;
    std::vector<Vec3> contacts;
    std::string pointer;
    // Stays empty unless a test sets it. Calling an empty std::function directly would throw,
    // hence Invoke.
    std::function<void(Collider&)> onMeeting;

    void OnTriggerEntered(Collider& other) override {
        // Counted before the call, because onMeeting may destroy this very component.
        ++entries;
        Invoke(onMeeting, other);
    }
    void OnTriggerStayed(Collider&) override { ++stays; }
    void OnContact(const Contact& contact) override {
        contacts.push_back(contact.point);
        Invoke(onMeeting, contact.other);
    }
    void OnPointerPressed() override { pointer += 'P'; }
    void OnPointerDragged() override { pointer += 'D'; }
    void OnPointerReleased() override { pointer += 'R'; }
};

class PhysicsTest : public testing::Test {
protected:
    BoxCollider& Box(Vec3 position, Vec3 size) {
        BoxCollider& box = world.Create("Box").Add<BoxCollider>();
        box.m_Size = size;
        box.Object().SetPosition(position);
        return box;
    }
    Witness& Trigger(Vec3 position) {
        // Slightly less than a cell of 1, so that things in neighbouring cells don't touch.
        BoxCollider& box = Box(position, Vec3(0.9f));
        box.m_IsTrigger = true;
        return box.Object().Add<Witness>();
    }
    RigidBody& Ball(Vec3 position, Vec3 velocity) {
        SceneObject& ball = world.Create("Ball");
        ball.SetPosition(position);
        // Gives a radius of 0.15, on which the expected positions below depend.
        ball.SetLocalScale(0.3f);
        ball.Add<SphereCollider>();
        RigidBody& body = ball.Add<RigidBody>();
        body.m_IsContinuous = true;
        body.m_Velocity = velocity;
        return body;
    }

    TestWorld world;
    Physics& physics = world.GetPhysics();
};

// No frame is run in this test, so each query must use the transforms as they are at that moment.
TEST_F(PhysicsTest, ARayFindsTheNearestColliderWhereItStandsNow) {
    BoxCollider& far = Box({0, 0, 20}, {1, 1, 1});
    SceneObject& holder = world.Create("Holder");
    holder.Add<RigidBody>().m_IsKinematic = true;
    BoxCollider& near = holder.AddChild("Shape").Add<BoxCollider>();
    near.m_Size = {4, 1, 1};
    near.m_Center = {1, 0, 0};
    near.Object().SetLayer(8);
    holder.SetPosition({0, 0, 10});
    holder.SetRotation(Euler(0, 90, 0));
    // The centre at x = 1 becomes 2 and is turned to point back along z, so it lies at z = 8. The
    // length of 4 becomes 8, so the box spans z = 4 to 12 and x = -1 to 1.
    holder.SetLocalScale(2);

    const Ray ray{{0.4f, 0, 0}, c_Forward};
    const auto hit = physics.Raycast(ray, 1000);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3(0.4f, 0, 4)));
    EXPECT_EQ(hit->collider.Get(), &near);
    // The collider is the child's, but the object reported is the one that carries the body.
    EXPECT_EQ(hit->object.Get(), &holder);

    EXPECT_FALSE(physics.Raycast(ray, 3.9f));
    EXPECT_FALSE(physics.Raycast({{1.01f, 0, 0}, c_Forward}, 1000));
    EXPECT_FALSE(physics.Raycast({c_Zero, -c_Forward}, 1000));
    EXPECT_EQ(physics.Raycast(ray, 1000, {0})->object.Get(), &far.Object());
    EXPECT_EQ(physics.Raycast({{0, 0, 8}, c_Forward}, 1000)->collider.Get(), &far) << "from inside";
    // Shrunk to nothing, the box must drop out and not upset the inverse transform.
    holder.SetLocalScale(0);
    EXPECT_EQ(physics.Raycast({}, 1000)->collider.Get(), &far);
    far.SetEnabled(false);
    EXPECT_FALSE(physics.Raycast({}, 1000));

    Ball({0.09f, 0, 5}, c_Zero);
    // The ray passes 0.09 beside the centre of a ball of radius 0.15, so it enters sqrt(0.15² -
    // 0.09²) = 0.12 before z = 5.
    EXPECT_THAT(physics.Raycast({}, 1000)->point, IsNear(Vec3(0, 0, 4.88f)));
}

TEST_F(PhysicsTest, ASlidingBoxTouchesExactlyTheTriggersOnItsWayAtAnyFrameRate) {
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        for (const float stride : {0.13f, 0.4f, 1.f, 3.3f, 10.f}) {
            SCOPED_TRACE(testing::Message() << "yaw " << yaw << ", stride " << stride);
            const Quat turn = Euler(0, yaw, 0);
            // Three cells long, it goes from cells -1..1 to cells 9..11.
            SceneObject& boat = Box(c_Zero, {0.9f, 0.9f, 2.9f}).Object();
            boat.SetRotation(turn);
            Witness& aboard = boat.Add<Witness>();
            Witness& passed = Trigger(turn * Vec3(0, 0, 4));
            Witness& reached = Trigger(turn * Vec3(0, 0, 11));
            // The two beside the path begin 0.55 from its middle while the boat reaches 0.45. The
            // one at 12 begins at 11.55, just past the final bow at 11.45, and the one at -2 ends
            // at -1.55, just behind the stern at -1.45.
            Witness* const missed[] = {&Trigger(turn * Vec3(1, 0, 5)), &Trigger(turn * Vec3(-1, 0, 11)),
                                       &Trigger(turn * Vec3(0, 0, 12)), &Trigger(turn * Vec3(0, 0, -2))};
            // Lets the physics see the starting place, from which the first move is swept.
            world.RunFrames();
            for (float travelled = 0; travelled < 10;) {
                travelled = std::min(travelled + stride, 10.f);
                boat.SetPosition(turn * Vec3(0, 0, travelled));
                world.RunFrames();
                // The bow starts at 1.45 and the trigger at 3.55, so they meet after 2.1. A stride
                // of 10 jumps right over it in one frame and must still count once.
                ASSERT_EQ(passed.entries, travelled > 2.1f ? 1 : 0);
            }
            const int staysSoFar = reached.stays;
            world.RunFrames(3);

            EXPECT_EQ(reached.entries, 1);
            EXPECT_EQ(reached.stays, staysSoFar + 3);
            // The boat's own witness is told as well, once for each of the two triggers.
            EXPECT_EQ(aboard.entries, 2);
            for (const Witness* trigger : missed) EXPECT_EQ(trigger->entries, 0);
            while (!world.Roots().empty()) world.Roots().back()->DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, ATriggerIgnoresWhatOnlyItsBoundsOrAJumpWouldTouch) {
    Witness& trigger = Trigger(c_Zero);
    world.RunFrames(2);

    // Lies aslant along x + z = 2.4, about 1.6 from the origin at its nearest. Its axis-aligned
    // bounds cover the trigger, but the box doesn't touch it.
    Box({1.2f, 0, 1.2f}, {0.2f, 1, 6}).Object().SetRotation(Euler(0, -45, 0));
    SceneObject& pooled = Box({0, 0, -5}, c_One).Object();
    world.RunFrames(2);
    pooled.SetActive(false);
    // Moved while inactive, so the way from -5 to 5 must not be swept through the trigger.
    pooled.SetPosition({0, 0, 5});
    pooled.SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(trigger.entries, 0);

    // One level takes the place of another: both exist until the frame ends.
    Witness& newcomer = Trigger({0, 0, 5});
    // Only marked for destruction, so it still stands exactly where the new trigger appears.
    pooled.Destroy();
    world.RunFrames(3);
    EXPECT_EQ(newcomer.entries, 0);
}

TEST_F(PhysicsTest, ATriggerMaskGoesByTheLayerOnWhichAMoveBegan) {
    Witness& trigger = Trigger(c_Zero);
    trigger.Object().Get<Collider>()->m_TriggerMask = {8};
    SceneObject& boat = Box({0, 0, -5}, c_One).Object();
    boat.SetLayer(8);
    world.RunFrames();
    boat.SetPosition({0, 0, 5});
    // Changed after the move but before the frame, so this crossing still counts as layer 8. The
    // way back begins on layer 0 and is ignored.
    boat.SetLayer(0);
    world.RunFrames();
    EXPECT_EQ(trigger.entries, 1);
    boat.SetPosition({0, 0, -5});
    world.RunFrames();
    EXPECT_EQ(trigger.entries, 1);
}

TEST_F(PhysicsTest, CallbacksMayDestroyAnything) {
    const auto destroyBoth = [](Witness& witness, int& calls) {
        witness.onMeeting = [&witness, &calls](Collider& other) {
            ++calls;
            other.Object().DestroyNow();
            // Comes last because the witness owns the function being run, and the captures must
            // not be used after it is gone.
            witness.Object().DestroyNow();
        };
    };
    int entries = 0;
    int contacts = 0;
    destroyBoth(Trigger(c_Zero), entries);
    destroyBoth(Box({9, 0, 5}, {4, 4, 1}).Object().Add<Witness>(), contacts);
    // Two partners for each witness, arriving in the same step. The first meeting destroys the
    // witness, and the second must then be dropped.
    for (const float x : {-0.4f, 0.4f}) {
        Box({x, 0, 0}, Vec3(0.5f)).Object().Add<Witness>();
        Ball({9 + x, 0, 0}, {0, 0, 100}).Object().Add<Witness>();
    }
    world.Run(0.2f);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(contacts, 1);
    // Six objects were made, and each of the two meetings removed a pair.
    EXPECT_EQ(world.ObjectCount(), 2);
}

TEST_F(PhysicsTest, AFastBallNeverTunnelsAndBouncesFromTheTruePoint) {
    // The front face is at z = 20 and the wall is only 0.05 thick, while a ball at 100 a second
    // covers over 3 units in a frame of 1/30 s.
    Witness& wall = Box({0, 0, 20.025f}, {8, 8, 0.05f}).Object().Add<Witness>();
    for (const float frameTime : {1 / 144.f, 1 / 75.f, 1 / 30.f, World::c_LongestFrame}) {
        world.m_StepTime = frameTime;
        for (int shot = 0; shot < 25; ++shot) {
            Random& random = world.GetRandom();
            const Vec3 start{0, 0, random.Range(-2.f, 2.f)};
            // The ball's centre when it touches: its radius of 0.15 before the face.
            const Vec3 touchCenter{random.Range(-3.f, 3.f), random.Range(-3.f, 3.f), 19.85f};
            const Vec3 velocity = glm::normalize(touchCenter - start) * 100.f;
            RigidBody& ball = Ball(start, velocity);
            // Keeps the path straight, so the point of contact can be known in advance.
            ball.m_UsesGravity = false;
            wall.contacts.clear();
            world.Run(0.4f);

            ASSERT_THAT(wall.contacts, testing::ElementsAre(IsWithin(touchCenter + Vec3(0, 0, 0.15f), 0.01f)));
            EXPECT_NEAR(ball.m_Velocity.z, -velocity.z * ball.m_Bounce, 1);
            EXPECT_LT(ball.Object().Position().z, 20);
            ball.Object().DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, ABallRestsOnTheGroundFallsWhenItGoesAndIsLostAtLast) {
    Witness& ground = Box({0, -0.5f, 0}, {10, 1, 10}).Object().Add<Witness>();
    // Lies in the falling ball's path and must not hold it up, since triggers aren't solid.
    Trigger({0, 1, 0});
    RigidBody& ball = Ball({0, 2, 0}, c_Zero);
    RigidBody& held = Ball({3, 2, 0}, c_Zero);
    held.m_IsKinematic = true;
    world.Run(6);
    EXPECT_THAT(ball.Object().Position(), IsWithin(Vec3(0, 0.15f, 0), 0.01f));
    EXPECT_THAT(held.Object().Position(), IsNear(Vec3(3, 2, 0)));
    // A resting ball that reported a contact in each step would give hundreds in six seconds.
    EXPECT_LT(ground.contacts.size(), 10u) << "lying there is one contact";

    ground.Object().DestroyNow();
    held.m_IsKinematic = false;
    held.Object().Get<Collider>()->SetEnabled(false);
    world.Run(1);
    // One second of free fall is about 4.9, counted from rest. A ball that had gone to sleep must
    // notice that its ground is gone.
    EXPECT_NEAR(ball.Object().Position().y, 0.15f - 4.9f, 0.1f);
    EXPECT_NEAR(held.Object().Position().y, 2 - 4.9f, 0.1f);

    world.Run(30);
    // A body that falls too far is taken out of the simulation, so it doesn't fall for ever.
    EXPECT_FALSE(ball.IsDynamic());
    EXPECT_NEAR(ball.Object().Position().y, -RigidBody::c_LostDistance, 2);
}

TEST_F(PhysicsTest, ThePointerHoldsTheObjectThatItPressedUnlessTheInterfaceIsInTheWay) {
    world.Create("Camera").Add<Camera>();
    Witness& box = Box({0, 0, 10}, c_One).Object().Add<Witness>();
    const Vec2 middle = Vec2(world.ScreenSize()) / 2.f;
    world.Tap({5, 5});
    for (const Touch touch : {Touch{0, TouchPhase::Began, middle}, Touch{0, TouchPhase::Moved, {5, 5}},
                              Touch{0, TouchPhase::Ended, {5, 5}}}) {
        world.GetInput().PostTouch(touch);
        world.RunFrames(2);
    }
    // Two frames for each touch: pressed and held, then two drags with the finger already off the
    // box, then the release and a frame of nothing. The tap at {5, 5} before them missed the box
    // and left no mark.
    EXPECT_EQ(box.pointer, "PDDDR");

    SceneObject& cover = Canvas::AddOverlay(world.Create("Cover")).Object();
    cover.Add<Raycaster>();
    Rect::AddChild(cover, "Sheet").Stretch().Object().Add<Image>().m_TakesTouches = true;
    world.Tap(middle);
    // The sheet covers the whole screen and takes the tap, so the record is unchanged.
    EXPECT_EQ(box.pointer, "PDDDR");
}

}  // namespace
