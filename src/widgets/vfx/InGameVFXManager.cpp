/*
 * Shows short-lived effects made from pooled objects. A log bubble is taken and placed, then
 * filled with text while transparent, and Show fades it in, lifts it and fades it out. A coin
 * burst gets a temporary object of its own, whose callbacks lead from creation to the jumps and on
 * to its destruction. A hit burst is placed and then hidden by a timer.
 */
#include "widgets/vfx/InGameVFXManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "widgets/vfx/GameLogSimpleMessage.h"
#include "widgets/vfx/GameLogWithIcon.h"
#include "widgets/vfx/InGameVFXExtensions.h"

namespace Kestrune::InGameVFX {
namespace {

constexpr int c_CopiesPerPool = 15;

constexpr Vec2 c_BubblePosition{0, 700};
constexpr Vec2 c_PlainBubbleSize{400, 100};
constexpr Vec2 c_IconBubbleSize{200, 50};
constexpr float c_FadeDuration = 0.5f;
constexpr float c_RiseDuration = 1.5f;

constexpr float c_CoinJumpPower = -150;
constexpr float c_CoinJumpDuration = 0.5f;
constexpr float c_BurstLinger = 1;
constexpr float c_HitBurstDuration = 1;

}  // namespace

// The manager found is kept in a static and looked up again only when that reference is empty; the
// world argument matters only then.
Ref<InGameVFXManager> InGameVFXManager::Instance(const World& world) {
    if (!instance) instance = world.Find<InGameVFXManager>();
    return instance;
}

void InGameVFXManager::OnEnabled() {
    for (const Template& source : m_ObjectsToAddPool) m_Pool()->AddObjectToPool(source, c_CopiesPerPool);
}

void InGameVFXManager::OnFrame() {
    if (GetWorld().GetInput().WasKeyPressed('A')) ShowSimpleGameLog("This is a test", 1, false);
}

void InGameVFXManager::ShowSimpleGameLog(std::string text, float showTime, bool isFail) {
    SceneObject& object = TakeBubble(isFail ? "SimpleGameFailedLog" : "SimpleGameLog", c_PlainBubbleSize);
    GameLogSimpleMessage& bubble = *object.Get<GameLogSimpleMessage>();
    bubble.Initialize(std::move(text));
    Show(bubble, showTime);
}

void InGameVFXManager::ShowGameLogWithIcon(std::string text, std::string_view spriteName, float showTime) {
    const auto entry = std::ranges::find(spriteWithNames, spriteName, &Structs::SpriteWithName::Name);
    // An entry without a sprite counts as missing too. Both cases are ruled out before a bubble
    // leaves the pool.
    if (entry == spriteWithNames.end() || !entry->Sprite)
        throw std::invalid_argument("The name of sprite is not found");

    GameLogWithIcon& bubble = *TakeBubble("GameLogWithIcon", c_IconBubbleSize).Get<GameLogWithIcon>();
    bubble.Initialize(std::move(text), entry->Sprite);
    Show(bubble, showTime);
}

void InGameVFXManager::Show(GameLogMessageBase& gameLogMessage, float showTime) {
    CanvasGroup& group = gameLogMessage.GameLogGroup();
    // Both delays count from the end of the fade-in. With a showTime of 1 the rise runs from 0.33
    // s to 1.83 s, yet the bubble is hidden at 1.5 s.
    Tween::Fade(group, 1, c_FadeDuration).OnComplete([&group, showTime] {
        SceneObject& bubble = group.Object();
        // A tenth of the screen's height in whole pixels: 1925 gives 192.
        const int rise = group.GetWorld().ScreenSize().y / 10;
        Tween::Move(bubble, Axis::Y, static_cast<float>(rise), c_RiseDuration).Relative().Delayed(showTime / 3);
        Tween::Fade(group, 0, c_FadeDuration).Delayed(showTime).OnComplete([&bubble] { bubble.SetActive(false); });
    });
}

void InGameVFXManager::CallFloatingVFX(int objectCount, float waitTime, Vec3 spawnPos) {
    using namespace InGameVFXExtensions;

    const Vec2 target = m_MoneyUIPos->Position();
    const Vec3 start = Camera::Main(GetWorld())->WorldToScreenPoint(spawnPos);
    const Burst burst = GetWorld().Create("FloatingObjectBrain").Add<FloatingObjectVFX>();
    // The callback goes on before the creation starts, so its completion cannot be missed.
    OnCreateComplete(burst, [burst, target] {
        OnSingleJumpMoveComplete(burst, [] { OnObjectGotTarget.Raise(); });
        // The last jump still has about 0.4 s to go here, 0.5 s less the interval of 0.1 s, so a
        // linger of 1 s lets its coin land and be reported.
        OnJumpMoveComplete(burst, [burst] { burst->Object().Destroy(c_BurstLinger); });
        JumpMove(burst, target, c_CoinJumpPower, 1, c_CoinJumpDuration, Ease::Linear);
    });
    CreateFloatingObjects(burst, "Coin", objectCount, waitTime, start, Object());
}

void InGameVFXManager::PlayHitBurstParticle(Vec3 pos) {
    const Ref<SceneObject> burst = m_Pool()->GetPooledObject("HitBurst");
    burst->SetPosition(pos);
    CallAfter(c_HitBurstDuration, [burst] { burst->SetActive(false); });
}

SceneObject& InGameVFXManager::TakeBubble(std::string_view templateName, Vec2 size) {
    SceneObject& bubble = m_Pool()->GetPooledObject(templateName);
    Tween::KillAll(bubble);  // Its last rise can outlast its fade.
    bubble.SetParent(Object(), Keep::LocalPlacement);
    Rect::Of(bubble).SetAnchoredPosition(c_BubblePosition).SetSize(size);
    return bubble;
}

}  // namespace Kestrune::InGameVFX
