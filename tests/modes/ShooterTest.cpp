/*
 * Drives the shooting stalls through taps and checks throwing, scoring, the tutorial, winning,
 * clean-up and the boss offer. `ShooterGame` remembers where the targets stood, so that a test can
 * name one by its starting index. `Throw` instead puts a ball straight into a world, past taps and
 * tutorial, for strikes that a tap could not bring about. In the full game coins count the hits:
 * it starts with 200, and each felled target adds 10.
 */
#include <gmock/gmock.h>

#include "core/Layers.h"
#include "drive/Driver.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "shooter/ShooterGameTarget.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

using testing::Contains, testing::IsSupersetOf, testing::Not, testing::SizeIs;

namespace {

/// The shipped stalls, played by taps. In the first, the targets are, by their places in `State().targets`: three discs
/// on the top shelf from the left, then two ducks. Its tutorial points at the left disc, then at the left duck.
class ShooterGame : public Driver {
public:
    static constexpr double c_LoadingTime = 1.6;
    static constexpr double c_FlightTime = 0.5;
    static constexpr char c_FirstStep[] = "Tap this target to throw a ball";
    static constexpr char c_SecondStep[] = "Every hit pays 10 coins. Now hit this duck!";

    explicit ShooterGame(int level = 1) : Driver({.scene = {.kind = SceneKind::Shooter}, .level = level}) {
        Wait(c_LoadingTime);
        // Read once, after loading: the list in `State()` loses an entry with each fallen target,
        // which would shift the later indices, while these stay put.
        m_Targets = State().targets;
    }

    /// Taps where the target stood at the start, and waits for the ball to get there.
    void Shoot(int target) {
        Tap(m_Targets.at(target));
        Wait(c_FlightTime);
    }
    int Balls() const {
        // Balls are told from other bodies by their layer, so those that `Throw` makes on that
        // layer count too.
        return static_cast<int>(std::ranges::count_if(GetWorld().FindAll<RigidBody>(), [](const Ref<RigidBody>& body) {
            return body->Object().Layer() == Layers::c_Ball;
        }));
    }
    bool Shows(std::string_view text) const { return std::ranges::count(State().texts, text) > 0; }

private:
    std::vector<Vec2> m_Targets;
};

SceneObject& Throw(World& world, int layer, Vec3 from, Vec3 velocity) {
    SceneObject& ball = Primitives::CreateSphere(world);
    ball.SetLayer(layer);
    ball.SetLocalScale(0.3f);
    ball.SetPosition(from);
    ball.Add<SphereCollider>();
    RigidBody& body = ball.Add<RigidBody>();
    // At 100 units a second a ball crosses a cube one unit deep in a hundredth of a second, so
    // plain stepping could carry it through without a contact.
    body.m_IsContinuous = true;
    body.m_UsesGravity = false;
    body.m_Velocity = velocity;
    return ball;
}

TEST(ShooterGameTarget, TellsOfItsFirstBallOnlyAndWhereItStruck) {
    TestWorld world;
    SceneObject& target = Primitives::CreateCube(world);
    target.SetPosition({0, 0, 10});
    target.Add<BoxCollider>();
    target.Add<ShooterGameTarget>();
    std::vector<Vec3> hits;
    ShooterGameTarget::OnHit.Subscribe([&](SceneObject& hit, Vec3 point) {
        EXPECT_EQ(&hit, &target);
        hits.push_back(point);
    });

    Throw(world, Layers::c_Default, {0.2f, 0, 0}, {0, 0, 100});
    world.Run(0.3f);
    EXPECT_THAT(hits, SizeIs(0)) << "Only balls count.";
    // The balls come from opposite sides. The first starts 9.5 units from its face of the cube and
    // the second 19.5 from the other, so at 100 units a second they arrive after about 0.1 s and
    // 0.2 s. Both strike within the 0.4 s, and the single hit must be the first ball's.
    Throw(world, Layers::c_Ball, {0.2f, 0, 0}, {0, 0, 100});
    Throw(world, Layers::c_Ball, {-0.2f, 0.3f, 30}, {0, 0, -100});
    world.Run(0.4f);
    ASSERT_THAT(hits, SizeIs(1));
    EXPECT_THAT(hits[0], IsWithin(Vec3(0.2f, 0, 9.5f), 0.01f));
}

TEST(Shooter, ALevelIsWonByTapsAndEveryTargetPaysTenCoinsOnce) {
    ShooterGame game;
    game.Wait(1);
    EXPECT_TRUE(game.Shows(ShooterGame::c_FirstStep));
    ASSERT_THAT(game.State().targets, SizeIs(5));

    game.Shoot(1);
    EXPECT_EQ(game.Balls(), 0) << "The step points at another target.";
    game.Tap({20, 300});
    EXPECT_EQ(game.Balls(), 1) << "A tap beside the targets throws all the same.";

    // Two balls fly at one disc: it pays for the first only, 200 + 10, and leaves the list, while
    // the second adds nothing.
    game.Tap(game.State().targets[0]);
    game.Tap(game.State().targets[0]);
    EXPECT_EQ(game.Balls(), 3);
    game.Wait(ShooterGame::c_FlightTime);
    EXPECT_EQ(game.State().coins, 210);
    EXPECT_THAT(game.State().targets, SizeIs(4));
    game.Wait(1);
    EXPECT_TRUE(game.Shows("210")) << "the coin counter";
    EXPECT_TRUE(game.Shows(ShooterGame::c_SecondStep));

    // The duck of the second step comes first, since until it falls taps on other targets are
    // refused. Three hits make 210 + 30, and the one target left keeps the level going.
    for (const int target : {3, 1, 2}) game.Shoot(target);
    EXPECT_EQ(game.State().coins, 240);
    EXPECT_EQ(game.State().state, "Started");
    EXPECT_FALSE(game.Shows(ShooterGame::c_SecondStep));

    const std::vector<std::string> buttons = game.State().buttons;
    game.Shoot(4);
    game.Wait(2);
    EXPECT_EQ(game.State().state, "Win");
    EXPECT_EQ(game.State().coins, 250);
    EXPECT_THAT(game.State().targets, SizeIs(0));
    EXPECT_TRUE(game.Shows("250"));
    EXPECT_EQ(game.State().buttons, buttons) << "A won level shows nothing.";

    const int balls = game.Balls();
    game.Tap({20, 300});
    EXPECT_EQ(game.Balls(), balls) << "A won level throws nothing.";
    game.Relaunch();
    EXPECT_EQ(game.State().level, 1) << "nor goes on";
    EXPECT_EQ(game.State().coins, 250);
}

/// A ball that bounces may fell a target that a later step points at. Otherwise every tap on a target would be
/// refused from then on.
TEST(Shooter, AStepWhoseTargetIsAlreadyDownIsPassedOver) {
    ShooterGame game;
    game.Wait(1);
    World& world = game.GetWorld();
    const Vec3 eye = Camera::Main(world)->Object().Position();
    const Ref<ShooterGameTarget> duck = world.FindAll<ShooterGameTarget>().at(3);
    // The ball needs no tap, so the tutorial can't refuse it, though the first step points at the
    // left disc and not at this duck.
    Throw(world, Layers::c_Ball, eye, glm::normalize(duck->Object().Position() - eye) * 100.f);
    game.Wait(ShooterGame::c_FlightTime);
    ASSERT_TRUE(duck->m_IsHit);
    EXPECT_EQ(game.State().coins, 210);

    // Disc 1 is neither step's target, so this pays only if no step still holds back taps.
    game.Shoot(1);
    EXPECT_EQ(game.State().coins, 220);
    EXPECT_FALSE(game.Shows(ShooterGame::c_SecondStep));
}

TEST(Shooter, AFallenTargetStillStopsTheBallsThatStrikeIt) {
    ShooterGame game;
    World& world = game.GetWorld();
    const Vec3 eye = Camera::Main(world)->Object().Position();
    SceneObject& disc = world.FindAll<ShooterGameTarget>().at(0)->Object();
    game.Shoot(0);
    ASSERT_EQ(game.State().coins, 210);

    // The position is read after the hit, so the ball aims at wherever the disc is now.
    const Vec3 aim = glm::normalize(disc.Position() - eye);
    SceneObject& ball = Throw(world, Layers::c_Ball, eye, aim * 100.f);
    float farthest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        game.Step();
        // The dot product tells how far the ball's centre is beyond the disc's along the line of
        // flight. It is negative while the ball is on its way, so 0 stands until the ball passes.
        farthest = std::max(farthest, glm::dot(ball.Position() - disc.Position(), aim));
    }
    EXPECT_LT(farthest, 0.05f);
    EXPECT_EQ(game.State().coins, 210);
}

TEST(Shooter, ThrowsThatMissLeaveNothingBehind) {
    ShooterGame game;
    const int objects = game.GetWorld().ObjectCount();
    const Vec2 misses[] = {{20, 300}, {520, 300}, {20, 650}, {520, 650}};
    for (int i = 0; i < 300; ++i) game.Tap(misses[i % std::size(misses)]);
    EXPECT_LE(game.Balls(), 60) << "Those of the last few seconds are still on their way.";
    game.Wait(5);
    EXPECT_THAT(game.State().targets, SizeIs(5)) << "Every throw missed.";
    EXPECT_LE(game.Balls(), 3);
    EXPECT_LE(game.GetWorld().ObjectCount(), objects + 3);
}

TEST(Shooter, TheBossStallIsOfferedAndItsSkipMovesOn) {
    ShooterGame game(5);
    EXPECT_THAT(game.State().buttons, IsSupersetOf({"boss-accept", "boss-decline"}));
    // Skip is looked for once the offer is accepted; it leads on to level 6, which opens in plain
    // play.
    game.Press("boss-accept");
    game.Wait(1);
    EXPECT_THAT(game.State().buttons, Contains("skip"));
    EXPECT_THAT(game.State().targets, SizeIs(13));
    game.Press("skip");
    game.Wait(3);
    EXPECT_EQ(game.State().level, 6);
    EXPECT_EQ(game.State().state, "Started");
    EXPECT_THAT(game.State().buttons, Not(Contains("skip")));
}

}  // namespace
