/*
 * Supplies the short messages, flying coins and hit sparks that the game shows over play.
 * AddLogEffects makes a screen for them, registers a template for each with the pools, and puts on
 * that screen a manager that knows the coin target and the icons. The build functions above it run
 * when a template is instantiated, and the three bubbles share one of them.
 */
#include "scenes/effects/LogEffects.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/Palette.h"
#include "scenes/effects/EffectView.h"
#include "scenes/skin/Elements.h"
#include "widgets/vfx/GameLogSimpleMessage.h"
#include "widgets/vfx/GameLogWithIcon.h"

using namespace Kestrune::InGameVFX;
using namespace Skin;

namespace Effects {
namespace {

constexpr float c_BubbleFontSize = 52;
constexpr Vec2 c_BubblePadding{16, 14};
constexpr Vec2 c_BubbleIconSize{116, 116};
constexpr Vec2 c_CoinSize{84, 84};

// Bubble may be either message component, as long as it has the group, rect and text fields that
// are set here. The caller gets the component back to fill in what is its own, as the icon bubble
// does.
template <class Bubble>
Bubble& BuildBubble(SceneObject& root, Tone tone) {
    auto& bubble = root.Add<Bubble>();
    bubble.m_gameLogGroup = root.Add<CanvasGroup>();
    bubble.m_gameLogRect = Rect::Of(root);
    // The padding is negated so that the plate reaches beyond the text, 16 units at the sides and
    // 14 above and below. It is added before the label, which therefore lies on top.
    AddBadge(root, "Plate", Fill(-c_BubblePadding), tone).Get<Image>()->m_CornerRadius = c_BubbleFontSize;
    bubble.m_gameLogText = AddLabel(root, "Text", Fill(), "", c_BubbleFontSize);
    bubble.m_gameLogText->m_Wraps = true;
    return bubble;
}

void BuildPlainBubble(SceneObject& root) { BuildBubble<GameLogSimpleMessage>(root, c_Blue); }

// The same component as the plain bubble; the tone is the one difference.
void BuildFailBubble(SceneObject& root) { BuildBubble<GameLogSimpleMessage>(root, c_Danger); }

void BuildIconBubble(SceneObject& root) {
    auto& bubble = BuildBubble<GameLogWithIcon>(root, c_Green);
    // The offset is 0.3 of the icon's width, 34.8 units to the left of the anchor, so the icon
    // hangs over the plate's edge and leaves more room for the text.
    bubble.m_gameLogImage =
        AddIcon(root, "star", At(Anchor::c_Left, {-c_BubbleIconSize.x * 0.3f, 0}, c_BubbleIconSize));
}

void BuildCoin(SceneObject& root) { AddIcon(Rect::Of(root).Object(), "coin", At({0, 0}, c_CoinSize)); }

void BuildHitBurst(SceneObject& root) {
    static const MaterialPtr s_Sparkle = MakeMaterial(
        {.shading = Shading::Unlit, .blending = Blending::Alpha, .texture = Sprite("sparkle").GetTexture()});

    auto& sparks = root.Add<ParticleSystem>();
    sparks.m_PlaysOnEnable = true;
    // No rate is set, so the effect is the one burst of 18 sparks, fired as soon as the object is
    // enabled.
    sparks.m_Duration = 0;
    sparks.m_Burst = 18;
    sparks.m_Material = s_Sparkle;
    sparks.m_Palette = {c_White, Palette::c_Yellow, Palette::c_Orange};
    sparks.m_Lifetime = {0.4f, 0.8f};
    sparks.m_StartSpeed = {4, 9};
    sparks.m_Drag = 5;
    sparks.m_StartSize = {0.4f, 0.8f};
    sparks.m_Spin = {-200, 200};
    // The sparks shrink to nothing over their life, which spares them a sudden end.
    sparks.m_SizeOverLife = {{0, 1}, {1, 0}};
}

}  // namespace

InGameVFXManager& AddLogEffects(SceneObject& root, PoolScript& pools, SceneObject& coinTarget) {
    SceneObject& screen = AddScreen(root, "LogEffects", c_BubbleOrder);
    // The bubbles and coins are interface elements, so their parent is the screen. The hit burst
    // below is a particle system in the world and goes under the pools' own object.
    pools.SpawnDetailsList.push_back({Template("SimpleGameLog", BuildPlainBubble), 1, screen});
    pools.SpawnDetailsList.push_back({Template("SimpleGameFailedLog", BuildFailBubble), 1, screen});
    pools.SpawnDetailsList.push_back({Template("GameLogWithIcon", BuildIconBubble), 1, screen});
    pools.SpawnDetailsList.push_back({Template("Coin", BuildCoin), 5, screen});
    pools.SpawnDetailsList.push_back({Template("HitBurst", BuildHitBurst), 1, pools.Object()});

    auto& manager = screen.Add<InGameVFXManager>();
    manager.m_MoneyUIPos = coinTarget;
    // Each name serves both as the key in the manager's list and as the name of the sprite, so a
    // new icon needs a sprite called the same.
    for (const char* icon : {"coin", "heart", "star", "warning"})
        manager.spriteWithNames.push_back({icon, Sprite(icon)});
    return manager;
}

}  // namespace Effects
