/*
 * Wraps the sequences and callback slots of a burst as free functions that can be nested or called
 * in turn. Creation and jumps run as sequences on the burst itself, while Move2D acts at once on
 * the objects it already holds.
 */
#include "widgets/vfx/InGameVFXExtensions.h"

namespace Kestrune::InGameVFX::InGameVFXExtensions {
namespace {

// The member pointer picks the slot to fill, so one test for an absent or disabled burst serves
// every setter. Such a burst comes back unchanged and the callback is dropped.
Burst SetCallback(Burst burst, Action FloatingObjectVFX::*slot, Action callback) {
    if (burst && burst->IsEnabled()) (*burst).*slot = std::move(callback);
    return burst;
}

}  // namespace

Burst CreateFloatingObjects(Burst burst, std::string objectName, int objectCount, float waitTime, Vec3 spawnPos,
                            Ref<Transform> parent) {
    burst->StartSequence(burst->CreateSequence(std::move(objectName), objectCount, waitTime, spawnPos, parent));
    return burst;
}

Burst Move2D(Burst burst, Vec2 targetPos, float time, Ease ease) {
    // Right after a first creation with a waitTime of 0 there are no objects to move yet, since
    // that creation waits a frame. Calling this from the creation's callback avoids that.
    burst->MoveAll(targetPos, time, ease);
    return burst;
}

Burst JumpMove(Burst burst, Vec2 targetPos, float jumpPower, int numJumps, float time, Ease ease) {
    burst->StartSequence(burst->JumpSequence(targetPos, jumpPower, numJumps, time, ease));
    return burst;
}

Burst OnCreateComplete(Burst burst, Action callback) {
    return SetCallback(burst, &FloatingObjectVFX::onCreateComplete, std::move(callback));
}

Burst OnSingleMoveComplete(Burst burst, Action callback) {
    return SetCallback(burst, &FloatingObjectVFX::onSingleMoveCompleted, std::move(callback));
}

Burst OnMoveComplete(Burst burst, Action callback) {
    return SetCallback(burst, &FloatingObjectVFX::onMoveCompleted, std::move(callback));
}

Burst OnSingleJumpMoveComplete(Burst burst, Action callback) {
    return SetCallback(burst, &FloatingObjectVFX::onSingleJumpMoveCompleted, std::move(callback));
}

Burst OnJumpMoveComplete(Burst burst, Action callback) {
    return SetCallback(burst, &FloatingObjectVFX::onJumpMoveCompleted, std::move(callback));
}

Burst OnFirstObjectComplete(Burst burst, Action callback) {
    return SetCallback(burst, &FloatingObjectVFX::onFirstObjectReached, std::move(callback));
}

}  // namespace Kestrune::InGameVFX::InGameVFXExtensions
