/*
 * Poses objects for the current state from a single sequence that runs frame by frame. Play,
 * triggers and flags all go through CrossFade, which records the state, stops the old sequence and
 * starts a new one if the component is running; if it isn't, OnEnabled picks the recorded state
 * up. Disabling forgets the state but keeps the flags that are set.
 */
#include "engine/graphics/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/SceneObject.h"

void Animator::OnEnabled() {
    const std::string state = m_CurrentState.empty() ? m_DefaultState : m_CurrentState;
    if (!state.empty()) Play(state);
}

void Animator::OnDisabled() {
    m_Playback.Stop();
    m_CurrentState.clear();
}

void Animator::CrossFade(const std::string& state, float seconds) {
    if (!m_States.contains(state)) {
        throw std::out_of_range(fmt::format("The animator of {} has no state \"{}\"", Object().Name(), state));
    }
    m_CurrentState = state;
    m_Playback.Stop();
    if (IsRunning()) m_Playback = StartSequence(PlaySequence(seconds));
}

void Animator::SetTrigger(const std::string& trigger) {
    if (const auto found = m_Triggers.find(trigger); found != m_Triggers.end()) Play(found->second);
}

void Animator::SetFlag(const std::string& flag, bool isSet) {
    // Both calls report whether the set really changed, so setting a flag that is already set
    // doesn't restart its state. The flag is remembered even when no states belong to it.
    const bool hasChanged = isSet ? m_SetFlags.insert(flag).second : m_SetFlags.erase(flag) > 0;
    const auto found = m_Flags.find(flag);
    if (!hasChanged || found == m_Flags.end()) return;
    const std::string& state = isSet ? found->second.whenSet : found->second.whenCleared;
    if (!state.empty()) Play(state);
}

void Animator::Capture(const Transform& parent, std::vector<Placement>& placements) {
    for (SceneObject* child : parent.Children()) {
        placements.push_back({child, child->LocalPosition(), child->LocalRotation(), child->LocalScale()});
        Capture(*child, placements);
    }
}

TimedSequence Animator::PlaySequence(float fadeTime) {
    std::vector<Placement> fadeFrom;
    // Captured before the first pose moves anything, so that the fade starts from what is on
    // screen.
    if (fadeTime > 0) Capture(Object(), fadeFrom);

    const AnimationClip* clip = &m_States.at(m_CurrentState);
    const double fadeStart = Now();
    double clipStart = Now();
    while (true) {
        // A length of 0 counts as one finished lap, which avoids the division and ends a still
        // pose at once. A looping clip 2.5 laps in is posed at 0.5.
        const double laps = clip->length > 0 ? (Now() - clipStart) / clip->length : 1;
        const bool hasEnded = laps >= 1 && !clip->loops;
        Invoke(clip->pose, hasEnded ? 1.f : static_cast<float>(std::fmod(laps, 1.0)));

        const float fade = fadeTime > 0 ? Clamp01(static_cast<float>(Now() - fadeStart) / fadeTime) : 1;
        if (fade == 1) fadeFrom.clear();
        // The pose has just written its values, so each frame blends from the captured placement
        // towards the fresh pose. Targets may have been destroyed since the capture, hence the
        // check.
        for (const auto& [target, position, rotation, scale] : fadeFrom) {
            if (!target) continue;
            target->SetLocalPosition(Lerp(position, target->LocalPosition(), fade));
            target->SetLocalRotation(Nlerp(rotation, target->LocalRotation(), fade));
            target->SetLocalScale(Lerp(scale, target->LocalScale(), fade));
        }

        if (hasEnded && !clip->next.empty()) {
            // The next clip counts from when this one was due to end, not from this frame. If a
            // clip of 1 second is found ended at 1.02, the next is already 0.02 seconds in, and
            // chains of clips don't drift.
            clipStart += clip->length;
            m_CurrentState = clip->next;
            clip = &m_States.at(m_CurrentState);
        } else if (hasEnded && fade == 1) {
            // A clip shorter than the fade keeps being posed at its end until the fade is
            // complete; stopping sooner would leave the objects partly blended.
            co_return;
        }
        co_await NextFrame();
    }
}
