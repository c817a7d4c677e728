/*
 * Checks when particles are born, where they fly and when an effect counts as finished. Timing is
 * tested by counting particles after set spans of time, movement by gathering a draw list and
 * reading the positions in it. Those positions are worked out when drawn, from a particle's age
 * and the system's current settings.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

struct ParticleSystemTest : testing::Test {
    TestWorld world;
    Camera& camera = world.Make<Camera>();
    ParticleSystem& system = world.Make<ParticleSystem>();

    // Far enough back that the particles of these tests stay in view and aren't culled from the
    // list.
    ParticleSystemTest() { camera.Object().SetPosition({0, 0, -500}); }

    std::vector<Vec3> DrawnPositions() const {
        DrawList list;
        list.Gather(camera);
        std::vector<Vec3> positions;
        for (const auto& [rows, color, gloss] : list.Instances())
            positions.emplace_back(rows[0].w, rows[1].w, rows[2].w);
        return positions;
    }
};

TEST_F(ParticleSystemTest, BurstsAfterItsDelayEmitsForItsDurationAndPlaysUntilTheLastParticleDies) {
    system.m_StartDelay = 0.5f;
    system.m_Burst = 5;
    system.m_Rate = 10.5f;
    system.m_Lifetime = {2};
    // A copy of the generator as it stands. If the effect drew from the world's own one, the
    // comparison at the end would differ.
    Random untouched = world.GetRandom();
    system.Play();
    world.Run(0.45f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying());
    world.Run(0.1f);
    EXPECT_EQ(system.ParticleCount(), 5);
    // Must change nothing while playing. A restart at 0.55 s would let the last particle live
    // until about 4 s, past the final check at 3.55 s.
    system.Play();
    world.Run(1.5f);
    // 5 from the burst and 10 from one second at 10.5; the half left over makes no particle.
    EXPECT_EQ(system.ParticleCount(), 15);
    EXPECT_TRUE(system.IsPlaying());
    world.Run(1.5f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(world.GetRandom().Bits(), untouched.Bits());
}

TEST_F(ParticleSystemTest, APooledEffectStartsAfreshWhereItIsPutAfterBeingEnabled) {
    system.m_PlaysOnEnable = true;
    system.m_Burst = 1;
    system.m_StartSpeed = {0};
    for (const float x : {3.f, 8.f}) {
        system.Object().SetActive(false);
        system.Object().SetActive(true);
        // Moved only after being enabled, as when taken from a pool, so emission must wait for the
        // frame and not use the old place.
        system.Object().SetPosition({x, 0, 0});
        world.RunFrames(2);
        EXPECT_THAT(DrawnPositions(), testing::ElementsAre(IsNear(Vec3(x, 0, 0))));
    }
}

TEST_F(ParticleSystemTest, ParticlesFlyByGravityAndDrag) {
    system.m_Burst = 1;
    system.m_Spread = 0;
    system.m_StartSpeed = {4};
    system.m_Lifetime = {5};
    system.m_Gravity = {2, 0, 0};
    system.Play();
    // Counts the second from the particle's birth, not from Play.
    world.RunUntil([&] { return system.ParticleCount() > 0; });
    world.RunFrames(100);
    // Without spread it goes straight up: 4 * 1 in y, and 2 * 1² / 2 = 1 in x.
    EXPECT_THAT(DrawnPositions().at(0), IsNear(Vec3(1, 4, 0)));
    system.m_Drag = 1;
    // No frame has passed since drag was set, so the path is a formula of age: 4 * (1 - 1/e) =
    // 2.5285 and 2 / e = 0.7358.
    EXPECT_THAT(DrawnPositions().at(0), IsNear(Vec3(0.7358f, 2.5285f, 0)));
}

TEST_F(ParticleSystemTest, AWakeIsSpreadAlongTheWayButNotAlongAJumpOrAfterStopping) {
    system.m_Loops = true;
    system.m_RateOverDistance = 1;
    system.m_StartSpeed = {0};
    system.Play();
    // Standing still must emit nothing, and looping keeps the system emitting for the moves that
    // follow.
    world.Run(2.5f);
    const auto moveTo = [&](float x) {
        system.Object().SetPosition({x, 0, 0});
        world.RunFrames();
    };
    moveTo(2);
    // 98 units in one frame count as a jump and leave no trail, while the 2 units before gave
    // particles at 1 and 2.
    moveTo(100);
    system.Stop();
    moveTo(103);
    EXPECT_THAT(DrawnPositions(), testing::UnorderedElementsAre(IsNear(Vec3(1, 0, 0)), IsNear(Vec3(2, 0, 0))));
}

}  // namespace
