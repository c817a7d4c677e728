/*
 * Runs the reward flights, log bubbles, bursts and confetti in a small scene and checks them at
 * chosen moments. The fixture builds pools, a tilted camera and a counter first, because the
 * effects are attached to them. Pieces come from named pools and go back by being switched off, so
 * most tests count the active objects of a pool or keep a reference and look at a piece after it
 * has landed. Times are game time in steps of 0.01 seconds, and many checks sit just before or
 * after an expected change.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/Layers.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "scenes/effects/Confetti.h"
#include "scenes/effects/LogEffects.h"
#include "scenes/effects/RewardFlights.h"
#include "scenes/skin/Skin.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"
#include "widgets/rewards/FloatingMoney3D.h"
#include "widgets/text/MessageSize.h"
#include "widgets/vfx/GameLogWithIcon.h"
#include "widgets/vfx/InGameVFXExtensions.h"
#include "widgets/vfx/ParticleOverlay.h"

using namespace Kestrune::InGameVFX;

namespace {

// A point on the screen, not in the world: coins start where the camera shows this point.
constexpr Vec3 c_Spawn{270, 300, 0};

class EffectsScene : public testing::Test {
protected:
    EffectsScene() {
        world.Instantiate(Template("Scene", [this](SceneObject& root) {
            pools = root.AddChild("Pools").Add<PoolScript>();
            camera = root.AddChild("Camera").Add<Camera>();
            camera->m_FieldOfView = 15;
            camera->Object().SetPosition({3, 80, -40});
            camera->Object().SetRotation(Euler(60, 0, 0));
            counter = Skin::AddBox(Skin::AddScreen(root, "Hud", 0), "Counter", Skin::At({300, 800}, {80, 80}));
            Effects::AddRewardFlights(root, *camera, *pools, *counter);
            Effects::AddLogEffects(root, *pools, *counter);
            confetti = Effects::AddConfetti(root);
        }));
        // One frame passes before the instances are looked up and before a test starts to count
        // time.
        world.RunFrames();
        flights = FloatingMoney3D::Instance(world);
        logs = InGameVFXManager::Instance(world);
    }

    // Works on a copy of the pool's list, so dropping the inactive objects leaves the pool as it
    // was. A name that matches no pool gives an empty list as well, so a misspelt one would
    // satisfy a check for emptiness.
    std::vector<Ref<SceneObject>> InUse(std::string_view pool) const {
        std::vector<Ref<SceneObject>> objects;
        for (const auto& details : pools->SpawnDetailsList) {
            if (details.Template.Name() == pool) objects = details.PooledObjects;
        }
        std::erase_if(objects, [](Ref<SceneObject> object) { return !object->IsActive(); });
        return objects;
    }
    // The last argument moves the start away from the camera: the first coin is expected at a
    // depth of Z + 5, while flights end at Z.
    void FlyCoins(int count, bool isFrontPlane = true) {
        flights->Create3DFloatingMoneyCall(count, c_Spawn, false, 0, isFrontPlane, {}, 5);
    }
    bool IsFrontPlaneOn() const {
        // The front plane needs both its camera and its image, so each query also checks that they
        // run together.
        EXPECT_EQ(flights->frontPanelCamera->IsRunning(), flights->m_FrontPlaneImage->IsRunning());
        return flights->m_FrontPlaneImage->IsRunning();
    }

    TestWorld world;
    Ref<PoolScript> pools;
    Ref<Camera> camera;
    Ref<SceneObject> counter;
    Ref<FloatingMoney3D> flights;
    Ref<InGameVFXManager> logs;
    Ref<Kestrune::Core::ConfettiController> confetti;
};

TEST_F(EffectsScene, CoinsAppearOneAFrameAndReachTheCounterEvenIfTheCameraMoves) {
    FlyCoins(5);
    world.RunFrames();
    ASSERT_EQ(InUse("FlyingCoin").size(), 1u);
    EXPECT_THAT(camera->WorldToScreenPoint(InUse("FlyingCoin")[0]->Position()),
                IsWithin(Vec3(Vec2(c_Spawn), flights->Z + 5), 0.1f));
    world.RunFrames(4);
    const auto coins = InUse("FlyingCoin");
    ASSERT_EQ(coins.size(), 5u);

    world.Run(0.3f);
    // The camera moves in mid-flight, so a landing point worked out at the start would miss the
    // counter.
    camera->Object().SetPosition({8, 120, -60});
    world.Run(0.46f);
    // 0.81 seconds have passed since the call. The first coin has landed, and the others follow a
    // frame apart.
    EXPECT_EQ(InUse("FlyingCoin").size(), 4u) << "they land one by one";
    world.Run(0.45f);
    EXPECT_TRUE(InUse("FlyingCoin").empty());
    for (const Ref<SceneObject> coin : coins) {
        // Landed coins are inactive but keep their last position, so it can still be compared with
        // the counter on the screen.
        EXPECT_THAT(camera->WorldToScreenPoint(coin->Position()),
                    IsWithin(Vec3(Vec2(counter->Position()), flights->Z), 0.1f));
    }
}

TEST_F(EffectsScene, TheFrontPlaneStaysOnUntilItsLastFlightEndsAndKeepsOneTarget) {
    EXPECT_FALSE(IsFrontPlaneOn());
    // A flight without coins still switches the plane on for its full time.
    FlyCoins(0);
    world.Run(0.5f);
    // Held weakly, so that the test itself does not keep the first target alive. It has to expire
    // once the second flight has replaced it.
    const std::weak_ptr firstTarget = flights->m_FrontPlaneImage->m_Target;
    FlyCoins(0);
    world.Run(0.7f);
    // This is 1.2 seconds after the first flight began and 0.7 after the second. The plane goes
    // off before 0.82 seconds of the second, so the first alone could not have kept it on until
    // now.
    EXPECT_TRUE(IsFrontPlaneOn());
    EXPECT_EQ(flights->m_FrontPlaneImage->m_Target, flights->frontPanelCamera->m_Target);
    EXPECT_TRUE(firstTarget.expired());
    world.Run(0.12f);
    EXPECT_FALSE(IsFrontPlaneOn());
}

TEST_F(EffectsScene, APieceComesBackFromTheFrontPlaneAsItsTemplateMadeIt) {
    FlyCoins(1);
    world.RunFrames();
    const Ref<SceneObject> coin = InUse("FlyingCoin").at(0);
    const Vec3 scale = coin->LocalScale();
    EXPECT_EQ(coin->Find("Face")->Layer(), Layers::c_FrontPlane);
    world.Run(1);

    // The pool hands out the same coin again, so a scale or layer left over from the front plane
    // would show up in this flight.
    FlyCoins(1, false);
    world.RunFrames();
    ASSERT_TRUE(coin->IsActive());
    EXPECT_EQ(coin->LocalScale(), scale);
    EXPECT_EQ(coin->Find("Face")->Layer(), Layers::c_Default);
    EXPECT_FALSE(IsFrontPlaneOn());
}

TEST_F(EffectsScene, CoinsRingOnTheirWayAndItemsFlyInSilence) {
    using Kestrune::Core::AudioManager;
    world.Make<AudioManager>([](AudioManager& audio) {
        for (const char* name : {"Coin1", "Coin2", "Coin3"}) audio.m_AudioClips.push_back({name});
    });
    // Sound is on from the start, so the silence of the magnet is not down to a muted game.
    AudioManager::SetSoundOn(true);
    // Counts the audio sources in the world, which has none until something is played.
    const auto soundsUsed = [this] { return world.FindAll<AudioSource>().size(); };

    // The start is a point in the world this time, so the magnet is expected at c_Up itself.
    flights->Create3DFloatingObjectCall(1, c_Up, Effects::FlyingMagnet(), counter, true, 0, true, {}, 5);
    world.RunFrames();
    EXPECT_THAT(InUse("FlyingMagnet").at(0)->Position(), IsWithin(c_Up, 0.01f));
    world.Run(2);
    FlyCoins(1);
    // The coin rings on its way, between 0.42 and 0.52 seconds, not when it lands.
    world.Run(0.42f);
    EXPECT_EQ(soundsUsed(), 0u);
    world.Run(0.1f);
    EXPECT_EQ(soundsUsed(), 1u);
}

TEST_F(EffectsScene, ConfettiIsDrawnOnlyWhileItFalls) {
    const ParticleOverlay& overlay = *world.Find<ParticleOverlay>();
    EXPECT_FALSE(overlay.m_Camera->IsRunning());
    confetti->PlayConfetti();
    world.Run(2);
    EXPECT_TRUE(overlay.m_Camera->IsRunning() && overlay.m_Image->IsRunning());
    // After five seconds in all the confetti is gone, and the overlay's camera and image must have
    // stopped with it.
    world.Run(3);
    EXPECT_FALSE(overlay.m_Camera->IsRunning() || overlay.m_Image->IsRunning());
}

TEST_F(EffectsScene, TheTestBubbleFadesInRisesAndIsReusedInItsPlace) {
    world.GetInput().PostKey('A');
    world.RunFrames();
    const Ref<SceneObject> bubble = InUse("SimpleGameLog").at(0);
    const Vec3 start = bubble->Position();
    EXPECT_THAT(start, IsNear(Vec3(270, 830, 0)));
    world.Run(0.75f);
    EXPECT_EQ(bubble->Get<CanvasGroup>()->m_Alpha, 1);
    EXPECT_EQ(bubble->Position(), start);
    world.Run(1.3f);
    EXPECT_FALSE(bubble->IsActive());
    // The bubble is inactive but still where its rise ended, about 96 above the start. The next
    // message reuses it and has to put it back first.
    EXPECT_NEAR(bubble->Position().y - start.y, 96, 5);

    logs->ShowSimpleGameLog("Again", 1, false);
    world.Run(0.5f);
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_THAT(bubble->Position(), IsNear(start));
}

TEST_F(EffectsScene, AnUnknownIconTakesNoBubble) {
    // The icon must be looked up before a bubble is taken, or the exception would leave one in
    // use.
    EXPECT_THAT([this] { logs->ShowGameLogWithIcon("Hello", "kraken", 1); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("The name of sprite is not found")));
    EXPECT_TRUE(InUse("GameLogWithIcon").empty());
    logs->ShowGameLogWithIcon("Hello", "heart", 1);
    EXPECT_EQ(InUse("GameLogWithIcon").at(0)->Get<GameLogWithIcon>()->m_gameLogImage->m_Sprite, Sprite("heart"));
}

TEST_F(EffectsScene, AWideMessageIsSizedForTwoLinesAtAnyResolution) {
    // The line break goes in front of a space, and the space is kept. In "a b c" the spaces at 1
    // and 3 are equally far from the middle and the first is chosen; text without a space stays
    // whole.
    for (const auto& [text, broken] :
         {std::pair{"one", "one"}, {"a b", "a\n b"}, {"a b c", "a\n b c"}, {"a  b c", "a \n b c"}}) {
        EXPECT_EQ(BrokenInTwo(text), broken);
    }

    Label& label = Skin::AddLabel(*counter, "Message", Skin::Fill(), "", 50);
    for (const Int2 screen : {Int2(540, 960), Int2(1440, 3200)}) {
        world.SetScreenSize(screen);
        label.SetText("About half of the screen");
        const Vec2 oneLine = MessageSize(label);
        EXPECT_THAT(oneLine, IsNear(label.PreferredSize() * Vec2(1.4f, 1.2f)));
        label.SetText("Well over two thirds of the whole screen");
        // Two lines come to a little less than twice the height of one, hence the factor of 1.7.
        EXPECT_GT(MessageSize(label).y, oneLine.y * 1.7f);
    }
}

TEST_F(EffectsScene, BurstsGoBackToTheirPoolsAndLeaveNothingBehind) {
    const int objectCount = world.ObjectCount();
    int arrivals = 0;
    InGameVFXManager::OnObjectGotTarget.Subscribe([&] { ++arrivals; });
    logs->CallFloatingVFX(3, 0.3f, c_Zero);
    logs->PlayHitBurstParticle(c_Up);
    // Taken while the coins fly, since InUse no longer finds them after they land.
    const auto coins = InUse("Coin");
    ASSERT_EQ(coins.size(), 3u);

    world.Run(0.86f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(InUse("HitBurst").at(0)->Position(), c_Up);
    world.Run(1);
    EXPECT_EQ(arrivals, 3);
    EXPECT_THAT(coins.back()->Position(), IsNear(counter->Position()));
    EXPECT_TRUE(InUse("Coin").empty() && InUse("HitBurst").empty());
    // The count is unchanged only if the pools served the burst from objects they already had and
    // nothing else was left in the world.
    EXPECT_EQ(world.ObjectCount(), objectCount);
}

TEST_F(EffectsScene, ABurstReportsEachStepToItsLatestCallback) {
    using namespace InGameVFXExtensions;
    std::string notes;
    const auto note = [&](std::string what) { return [&notes, what] { notes += what + ";"; }; };
    const Burst burst = world.Make<FloatingObjectVFX>();
    // Each setter returns the burst, so calls can be nested. The inner one runs first, and the
    // outer one then replaces its callback.
    OnCreateComplete(OnCreateComplete(burst, note("replaced")), note("created"));
    OnMoveComplete(OnSingleMoveComplete(burst, note("arrived")), note("sent"));
    burst->SetEnabled(false);
    // A callback set on a disabled burst is dropped, so "sent" stays in place.
    OnMoveComplete(burst, note("ignored"));

    CreateFloatingObjects(burst, "Coin", 2, 0, c_Spawn, logs->Object());
    EXPECT_TRUE(InUse("Coin").empty());
    // The pieces appear with the next frame, and "created" is reported later still.
    world.RunFrames();
    EXPECT_EQ(InUse("Coin").size(), 2u);
    EXPECT_EQ(notes, "");
    world.RunFrames();
    Move2D(burst, {10, 10}, 0.3f, Ease::Linear);
    world.Run(0.35f);
    // OnMoveComplete reports once, when the pieces have been sent off, so its note comes before
    // the two arrivals.
    EXPECT_EQ(notes, "created;sent;arrived;arrived;");
    EXPECT_TRUE(InUse("Coin").empty());
}

}  // namespace
