/*
 * Compares each collider's sighting in this frame with the one before to tell which pairs meet at
 * a trigger. A step looks at all colliders, tests the pairs whose boxes come near, and gathers
 * notices. Only then does it tell components, so no list is walked by a test while game code
 * changes it. The pairs that overlapped last frame separate entering from staying.
 */
#include "engine/physics/TriggerWatch.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/VolumeQueries.h"
#include "engine/scene/SceneObject.h"

namespace {

void Tell(Ref<Collider> collider, void (Component::*step)(Collider&), Ref<Collider> other) {
    if (!collider || !collider->IsRunning()) return;
    collider->Object().Notify([&](Component& component) {
        if (other) (component.*step)(*other);
    });
}

}  // namespace

void TriggerWatch::Remove(Collider& collider) {
    std::erase_if(m_Watched, [&](const Watched& watched) { return watched.collider == &collider; });
    // Forgetting its pairs makes a collider that is added again enter anew. `m_Notices` is left
    // alone, because `Step` may be walking it.
    std::erase_if(m_Overlapping, [&](const Pair& pair) { return pair.trigger == collider || pair.other == collider; });
}

void TriggerWatch::Step() {
    const auto isTrigger = [](const Watched& watched) { return watched.collider->m_IsTrigger; };
    const bool hadTriggers = std::exchange(m_HadTriggers, std::ranges::any_of(m_Watched, isTrigger));
    m_OverlappedBefore.swap(m_Overlapping);
    m_Overlapping.clear();
    if (!m_HadTriggers) return;

    for (Watched& watched : m_Watched) {
        // Without triggers nobody looks, so the last sighting may be old. Emptying it keeps a
        // collider from being swept from there: if the first trigger comes in frame 10, testing
        // begins in frame 11.
        if (!hadTriggers) watched.now = {};
        Look(watched);
    }
    m_Notices.clear();
    for (const Watched& trigger : m_Watched) {
        if (!isTrigger(trigger)) continue;
        for (const Watched& other : m_Watched) {
            // Two triggers come up in both orders. The later turn is skipped if the earlier one's
            // mask already let the pair be tested, so a meeting gives one notice.
            const bool wasTested = &other < &trigger && isTrigger(other) && MayTouch(other, trigger);
            if (!wasTested && MayTouch(trigger, other)) Test(trigger, other);
        }
    }

    // Only now does game code run, which may add or remove any collider.
    for (const auto& [pair, step] : m_Notices) {
        if (!pair.trigger || !pair.trigger->IsRunning() || !pair.other || !pair.other->IsRunning()) continue;
        Tell(pair.trigger, step, pair.other);
        Tell(pair.other, step, pair.trigger);
    }
}

void TriggerWatch::Look(Watched& watched) {
    Sighting& now = watched.now;
    watched.before = now;
    now.layer = watched.collider->Object().Layer();
    now.volume = watched.collider->WorldVolume();
    if (now.volume != watched.before.volume) {
        const Mat3 axes = glm::mat3_cast(now.volume.rotation);
        // The upright box reaches along each world axis by the sum of the turned half sizes. Half
        // sizes (1, 2, 1) turned by 90 degrees about z give a reach of (2, 1, 1).
        const Vec3 reach = Mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * now.volume.halfSize;
        now.low = now.volume.center - reach;
        now.high = now.volume.center + reach;
    }
    watched.wayLow = glm::min(watched.before.low, now.low);
    watched.wayHigh = glm::max(watched.before.high, now.high);
}

bool TriggerWatch::MayTouch(const Watched& trigger, const Watched& other) {
    for (int axis = 0; axis < 3; ++axis) {
        if (trigger.wayHigh[axis] < other.wayLow[axis] || other.wayHigh[axis] < trigger.wayLow[axis]) return false;
    }
    const auto isThere = [](const Watched& watched) {
        return !watched.before.volume.IsEmpty() && !watched.now.volume.IsEmpty();
    };
    // The layer is last frame's, so a change of layer counts one frame later.
    return isThere(trigger) && isThere(other) && trigger.collider->m_TriggerMask.Contains(other.before.layer) &&
           &trigger.collider->Object() != &other.collider->Object();
}

void TriggerWatch::Test(const Watched& trigger, const Watched& other) {
    const Pair pair{trigger.collider, other.collider};
    const bool overlapped = std::ranges::count(m_OverlappedBefore, pair) > 0;
    if (Overlap(trigger.now.volume, other.now.volume)) {
        m_Overlapping.push_back(pair);
        m_Notices.push_back({pair, overlapped ? &Component::OnTriggerStayed : &Component::OnTriggerEntered});
    } else if (!overlapped &&
               MeetOnTheWay(other.before.volume, other.now.volume, trigger.before.volume, trigger.now.volume)) {
        m_Notices.push_back({pair, &Component::OnTriggerEntered});
    }
}
