/*
 * Spawns a burst of pooled objects and sends them to a target, all at once or as staggered jumps.
 * CreateSequence fills CreatedItems, and the two ways of moving walk that list, so they move
 * nothing until a creation has added to it. Tweens carry the motion, and their completion hands
 * each object back.
 */
#include "widgets/vfx/FloatingObjectVFX.h"

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace Kestrune::InGameVFX {
namespace {

constexpr float c_SpreadPixels = 100;
constexpr float c_SpreadDuration = 0.2f;
constexpr float c_JumpInterval = 0.1f;

Vec3 RandomPointAround(Random& random, Vec3 centre) {
    for (int axis = 0; axis < 3; ++axis) centre[axis] += random.Range(-c_SpreadPixels, c_SpreadPixels);
    return centre;
}

void ReturnToPool(SceneObject& item) {
    item.SetParent(FloatingObjectVFX::m_Pool()->Object());
    item.SetActive(false);
}

}  // namespace

TimedSequence FloatingObjectVFX::CreateSequence(std::string objectName, int objectCount, float waitTime, Vec3 spawnPos,
                                                Ref<Transform> parent) {
    // With no wait, creation starts a frame later, which leaves the caller time to attach
    // callbacks.
    if (waitTime == 0) co_await NextFrame();
    Invoke(onCreateStart);
    for (int i = 0; i < objectCount; ++i) {
        SceneObject& item = m_Pool()->GetPooledObject(objectName);
        item.SetParent(parent);
        item.SetPosition(spawnPos);
        Tween::Move(item, RandomPointAround(GetWorld().GetRandom(), spawnPos), c_SpreadDuration).Eased(Ease::OutBack);
        CreatedItems.emplace_back(item);
    }
    // The wait includes the 0.2 s spread: a waitTime of 1 leaves about 0.8 s at rest.
    co_await Seconds(waitTime);
    Invoke(onCreateComplete);
}

void FloatingObjectVFX::MoveAll(Vec2 targetPos, float time, Ease ease) {
    Invoke(onMoveStart);
    for (const Ref<SceneObject> item : CreatedItems) {
        // The burst may be gone before a tween ends, hence the test of self; the object still goes
        // back.
        Tween::Move(*item, {targetPos, 0}, time).Eased(ease).OnComplete([self = Ref(this), item] {
            if (self) Invoke(self->onSingleMoveCompleted);
            ReturnToPool(*item);
        });
    }
    Invoke(onMoveCompleted);
}

TimedSequence FloatingObjectVFX::JumpSequence(Vec2 targetPos, float jumpPower, int numJumps, float time, Ease ease) {
    Invoke(onJumpMoveStart);
    // By index, since another creation may add to the list during a wait.
    for (std::size_t i = 0; i < CreatedItems.size(); ++i) {
        const Ref<SceneObject> item = CreatedItems[i];
        Tween::Jump(*item, {targetPos, 0}, jumpPower, numJumps, time).Eased(ease).OnComplete([self = Ref(this), item] {
            ReturnToPool(*item);
            if (self) Invoke(self->onSingleJumpMoveCompleted);
        });
        // Five objects start at about 0, 0.1, 0.2, 0.3 and 0.4 s, and the final callback comes at
        // 0.5 s.
        co_await Seconds(c_JumpInterval);
    }
    Invoke(onJumpMoveCompleted);
}

}  // namespace Kestrune::InGameVFX
