/*
 * Runs small puzzle levels frame by frame and checks the things that get in a boat's way:
 * emergency obstacles, a spawner, a walker with its emoji, and a crash. The fixture builds a level
 * with boats a and b; the tests add components to that rig, let time run and read the result off
 * the scene. Time is what the rig steps, so a check between two runs pins down when an animation
 * ends.
 */
#include "PuzzleRig.h"
#include "core/AudioManager.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "puzzle/board/ParticlePlayOnCreate.h"
#include "puzzle/board/traffic/EmojiController.h"
#include "puzzle/board/traffic/GridAreaLock.h"
#include "puzzle/board/traffic/GridObstacle.h"
#include "puzzle/board/traffic/ItemCollision.h"
#include "puzzle/board/traffic/ItemSpawner.h"
#include "puzzle/board/traffic/MovingObstacle.h"
#include "scenes/Sounds.h"
#include "scenes/harbour/BoatTemplates.h"

namespace {

using enum EmergencyType;

struct Traffic : testing::Test {
    GridObstacle& AddObstacle(EmergencyType type, Int2 at, Int2 size) {
        GridObstacle& obstacle = rig.Make<GridObstacle>();
        obstacle.m_Type = type;
        obstacle.m_Index = at;
        obstacle.m_Size = size;
        obstacle.m_EmergencyIcon = obstacle.Object().AddChild("Icon");
        // An obstacle is listed in each cell that it covers, so a cell under two obstacles holds
        // both, and the lists agree with m_Index and m_Size.
        for (const Int2 cell : CellsOf(at, size)) rig.board->m_Grid[cell].m_GridObstacles.push_back(obstacle);
        return obstacle;
    }

    PuzzleRig rig{MakeLevel({MakeBoat('a', {2, 0}, Facing::Up), MakeBoat('b', {2, 5}, Facing::Right)})};
    // Bound to a boat inside rig, so it must stay declared after it: members are initialised in
    // the order of declaration.
    GridItem& boat = *rig.Boat('a');
};

TEST_F(Traffic, TheObstacleOfTheHighestPriorityIsTheOneThatCounts) {
    // The wreck covers (2, 5) to (4, 5) and shares (3, 5) with the fire and (4, 5) with the third
    // obstacle. Row 5 therefore holds a Wrecker obstacle, yet the search along it finds none while
    // the others lie over it.
    GridObstacle& wreck = AddObstacle(Wrecker, {2, 5}, {3, 1});
    GridObstacle& fire = AddObstacle(Fire, {3, 5}, {1, 2});
    AddObstacle(Medic, {4, 5}, {1, 1});
    Ref<GridObstacle> found;
    EXPECT_FALSE(rig.board->TryGetEmergencyObstacle({0, 5}, {1, 0}, 9, Wrecker, found));

    // Icons show for 5 s and shrink for 0.75 s, so after 6 s the first ones are gone and an active
    // icon comes from the boat's attempt.
    rig.Run(6);
    boat.m_Type = Wrecker;
    rig.Play("a");
    EXPECT_TRUE(fire.m_EmergencyIcon->Object().IsActive());
    EXPECT_FALSE(wreck.m_EmergencyIcon->Object().IsActive());

    rig.board->RemoveObstacle(fire);
    EXPECT_EQ(rig.board->GetOverlappingObstacle(wreck)->m_Type, Medic);
    EXPECT_TRUE(rig.board->TryGetEmergencyObstacle({0, 5}, {1, 0}, 9, Medic, found));

    Ref<GridItem> target;
    // A ring one cell wide around (3, 5) and (4, 5) spans x 2 to 5 and y 4 to 6, so it touches
    // boat a's column, x 2. The next area starts at x 4 and its ring at x 3, which leaves a out of
    // reach.
    EXPECT_TRUE(rig.board->TryGetSecurityTarget({3, 5}, {2, 1}, Wrecker, target)) << "at a corner of the ring";
    EXPECT_FALSE(rig.board->TryGetSecurityTarget({4, 5}, {4, 3}, Wrecker, target));
}

TEST_F(Traffic, ASpawnerLinesBoatsUpAndSendsThemToTheQuay) {
    auto& spawner = rig.Make<ItemSpawner>({}, rig.board->m_ItemsParent);
    spawner.Object().SetLocalPosition({6, 0, -1});
    spawner.m_TargetIndex = {6, 8};
    spawner.m_SpawnItems = {{0, Harbour::BoatTemplate("c", {3, true})}, {2, Harbour::BoatTemplate("d", {3, true})}};
    ItemSpawner::OnStartSpawn.Raise();
    EXPECT_THAT(rig.Boat('c')->Object().Position(), IsNear(Vec3(6, 0, -1)));
    EXPECT_THAT(rig.Boat('d')->Object().Position(), IsNear(Vec3(6, 0, -6)));

    // The test plays neither c nor d: with a gone and the board settled only b is left, so both
    // spawned boats have left by themselves.
    rig.board->AutoSolveGridItem(boat);
    rig.Settle();
    EXPECT_EQ(rig.board->GetGridItems(), std::vector{rig.Boat('b')});
}

TEST_F(Traffic, AWalkerPacesItsPathAndWaitsForABoatAhead) {
    auto& walker = rig.Make<MovingObstacle>(
        [](MovingObstacle& obstacle) {
            SceneObject& object = obstacle.Object();
            object.SetRotation(Euler(0, 90, 0));
            object.Add<BoxCollider>().m_IsTrigger = true;
            object.Add<ItemCollision>();
            obstacle.m_Animator = object.Add<Animator>();
            obstacle.m_Animator->m_States["Stop"].pose = [](float) {};
            obstacle.m_Model = object.AddChild("Model");
            obstacle.m_HitParticle = object.AddChild("Stars");
            obstacle.m_HitParticle->SetActive(false);
            obstacle.m_EmojiController = object.Add<EmojiController>();
            obstacle.m_EmojiController->m_AngryEmojis = {object.AddChild("Frown")};
            obstacle.m_EmojiController->StopEmojis();
            obstacle.SetPath({{-1, 0, 1}, {1, 0, 1}, {5, 0, 1}});
        },
        rig.board->Object());
    rig.Run(8);
    EXPECT_NEAR(walker.Object().Position().x, 1, 0.1f);
    EXPECT_FALSE(walker.m_Animator->GetFlag("Walk"));

    rig.Play("a");
    ASSERT_TRUE(rig.RunUntil([&] { return walker.Object().Position().x > 4.9f; }, 6));
    // About 0.1 s covers the last stretch from 4.9 to 5, one second the turn, and two seconds the
    // way back at one unit a second, which ends near x 3.
    rig.Run(3.1f);
    EXPECT_NEAR(walker.Object().Position().x, 3.05f, 0.1f) << "one second of turning, and two of walking back";
    EXPECT_THAT(walker.Object().Forward(), IsNear(-c_Right));

    walker.Stop();
    const SceneObject& frown = *walker.m_EmojiController->m_AngryEmojis[0];
    rig.Run(1.1f);
    EXPECT_TRUE(walker.m_HitParticle->IsActive());
    EXPECT_THAT(frown.LocalPosition(), IsNear(c_Up));

    const auto& lock = rig.Make<GridAreaLock>({}, rig.board->m_AreaLockParent);
    rig.board->DisableBlockerObstacles();
    rig.Run(1);
    EXPECT_FALSE(frown.IsActive());
    // As long as no scale goes below zero, a sum of zero means that both the walker and the lock
    // have shrunk away.
    EXPECT_THAT(walker.Object().LocalScale() + lock.Object().LocalScale(), IsNear(c_Zero));
}

TEST_F(Traffic, AnObstacleShowsItsIconAWhileAndPutsAwayItsPropsAndItsFloor) {
    GridObstacle& obstacle = AddObstacle(Fire, {4, 4}, {2, 3});
    obstacle.m_FloorModel = obstacle.Object().AddChild("Floor");
    obstacle.m_PropsToDisable = {obstacle.Object().AddChild("Cone")};
    obstacle.m_ParticlesToDisable = {obstacle.Object().Add<ParticleSystem>()};
    // A loop does not end by itself, so the later check on IsPlaying shows that DisableProps
    // stopped it.
    obstacle.m_ParticlesToDisable[0]->m_Loops = true;
    obstacle.m_ParticlesToDisable[0]->Play();
    rig.RunFrames();
    EXPECT_THAT(obstacle.m_FloorModel->LocalScale(), IsNear(Vec3(2, 1, 3)));
    rig.Run(5.5f);
    EXPECT_TRUE(obstacle.m_EmergencyIcon->Object().IsActive());
    rig.Run(0.5f);
    EXPECT_FALSE(obstacle.m_EmergencyIcon->Object().IsActive()) << "5 s shown, then 0.75 s to shrink";

    obstacle.DisableProps();
    obstacle.DisableFloorModel();
    EXPECT_FALSE(obstacle.m_ParticlesToDisable[0]->IsPlaying());
    rig.Run(0.8f);
    EXPECT_FALSE(obstacle.m_PropsToDisable[0]->Object().IsActive());
    EXPECT_TRUE(obstacle.m_FloorModel->Object().IsActive());
    rig.Run(0.3f);
    EXPECT_FALSE(obstacle.m_FloorModel->Object().IsActive());
}

TEST_F(Traffic, AHappyFaceRisesHoldsAndGoesHome) {
    auto& faces = rig.Make<EmojiController>();
    faces.m_ShowDuration = 1;
    SceneObject& smile = faces.Object().AddChild("Smile");
    smile.SetActive(false);
    faces.m_HappyEmojis = {smile};
    faces.ShowHappyEmoji();
    rig.Run(1);
    EXPECT_TRUE(smile.IsActive());
    EXPECT_THAT(smile.LocalPosition(), IsWithin(c_Up, 0.02f));
    EXPECT_NEAR(smile.LocalScale().x, 1, 0.01f);
    rig.Run(0.8f);
    EXPECT_FALSE(smile.IsActive());
    EXPECT_THAT(smile.LocalPosition(), IsNear(c_Zero));
}

TEST_F(Traffic, ACrashThrowsABoatBackAndDentsItsBow) {
    // The crash stops the boat's engine sound.
    rig.Make<Kestrune::Core::AudioManager>([](auto& audio) { audio.m_AudioClips = ClipTable(); });
    boat.m_VehicleRenderer = boat.Object().Add<MeshRenderer>();
    boat.m_WreckedParticle = rig.Make<ParticlePlayOnCreate>([](ParticlePlayOnCreate& starter) {
                                    // The object stays inactive until the crash, and the system
                                    // loops so that it still plays 1.3 s later, well past the
                                    // longest start delay.
                                    starter.m_MaxDelay = 0.2f;
                                    starter.Object().Add<ParticleSystem>().m_Loops = true;
                                    starter.Object().SetActive(false);
                                })
                                 .Object();
    rig.Slide(boat);
    rig.Run(0.1f);
    const Vec3 stoppedAt = boat.Object().Position();
    boat.Crash();
    rig.Run(1.3f);
    // Boat a faces +z, so -1 is one unit straight back and 0.25 a drift to its right. The angle
    // below has no sign, so that check does not fix which way the bow swings.
    EXPECT_THAT(boat.Object().Position(), IsNear(stoppedAt + Vec3(0.25f, 0, -1)));
    EXPECT_NEAR(AngleBetween(boat.Object().Forward(), c_Forward), 15, 0.1f);
    EXPECT_EQ(boat.m_VehicleRenderer->BlendShapeWeight(0), 100);
    EXPECT_TRUE(boat.m_WreckedParticle->Get<ParticleSystem>()->IsPlaying());
}

}  // namespace
