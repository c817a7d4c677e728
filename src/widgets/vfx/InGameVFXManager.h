#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/PoolScript.h"
#include "engine/ui/Sprite.h"

namespace Kestrune::InGameVFX {

class GameLogMessageBase;

struct Structs {
    struct SpriteWithName {
        std::string Name;
        ::Sprite Sprite;
    };
};

/// Log bubbles, coin bursts and hit bursts, all from the pools. It stands on an overlay, as the parent of the bubbles
/// and coins. The key A shows a test bubble.
class InGameVFXManager : public Component {
public:
    /// Absent when the scene has none.
    static Ref<InGameVFXManager> Instance(const World& world);
    /// A coin of a burst has reached the money icon.
    static inline StaticEvent<> OnObjectGotTarget;

    std::vector<Structs::SpriteWithName> spriteWithNames;
    std::vector<Template> m_ObjectsToAddPool;  ///< Each gets a pool whenever this is enabled.
    Ref<Transform> m_MoneyUIPos;

    static Ref<PoolScript> m_Pool() { return PoolScript::Instance(); }

    void OnEnabled() override;
    void OnFrame() override;

    /// `showTime` is how long the bubble stays between fading in and fading out.
    void ShowSimpleGameLog(std::string text, float showTime, bool isFail);
    /// Throws when `spriteWithNames` has no such sprite.
    void ShowGameLogWithIcon(std::string text, std::string_view spriteName, float showTime);
    void Show(GameLogMessageBase& gameLogMessage, float showTime);

    /// Coins scatter where a point of the world is seen, and after `waitTime` jump to the money icon.
    void CallFloatingVFX(int objectCount, float waitTime, Vec3 spawnPos);
    void PlayHitBurstParticle(Vec3 pos);

private:
    static inline Ref<InGameVFXManager> instance;

    SceneObject& TakeBubble(std::string_view templateName, Vec2 size);
};

}  // namespace Kestrune::InGameVFX
