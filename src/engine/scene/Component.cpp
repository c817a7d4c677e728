/*
 * Carries a component through creation, running, start and finish, with flags that keep a step
 * from being repeated. A flag is set before the game code it guards, so a nested call sees the new
 * state.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/time/SequenceRunner.h"

namespace {

// Both parameters are taken by value, so they live in the coroutine's frame after the caller
// returns.
TimedSequence DelayedCall(float seconds, Action action) {
    co_await Seconds(seconds);
    Invoke(action);
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    UpdateRunning();
}

void Component::DestroyComponent() {
    if (std::exchange(m_IsDoomed, true)) return;
    GetWorld().m_DoomedComponents.emplace_back(this);
}

SequenceHandle Component::StartSequence(TimedSequence sequence) {
    if (m_IsFinished || !Object().IsActiveInScene()) return {};
    // Set before the start, because the sequence runs at once up to its first wait and may itself
    // stop all sequences.
    m_HostsSequences = true;
    return GetWorld().GetSequences().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
    if (std::exchange(m_HostsSequences, false)) GetWorld().GetSequences().StopAll(*this);
}

SequenceHandle Component::CallAfter(float seconds, Action action) {
    return StartSequence(DelayedCall(seconds, std::move(action)));
}

double Component::Now() const { return GetWorld().Now(); }

float Component::FrameTime() const { return GetWorld().FrameTime(); }

void Component::Create() {
    if (m_IsCreated || !Object().IsActiveInScene()) return;
    m_IsCreated = true;
    RunGuarded([this] { OnCreated(); });
}

void Component::UpdateRunning() {
    const bool shouldRun = m_IsCreated && m_IsEnabled && !m_IsFinished && Object().IsActiveInScene();
    // A doomed component can still stop running, but not begin again.
    if (shouldRun == m_IsRunning || (shouldRun && m_IsDoomed)) return;
    m_IsRunning = shouldRun;
    if (!m_IsRunning) {
        RunGuarded([this] { OnDisabled(); });
        return;
    }
    if (!m_HasStartStep) m_HasStarted = true;
    if (m_HasStarted) {
        JoinFrameSteps();
    } else {
        GetWorld().m_AwaitingStart.emplace_back(this);
    }
    RunGuarded([this] { OnEnabled(); });
}

void Component::RunStartStep() {
    // If it isn't running, the start stays due for a later enabling. If it was queued twice, the
    // second entry does nothing.
    if (!m_IsRunning || std::exchange(m_HasStarted, true)) return;
    JoinFrameSteps();
    RunGuarded([this] { OnStart(); });
}

void Component::JoinFrameSteps() {
    if (m_HasFrameStep && !std::exchange(m_IsInFrameList, true)) GetWorld().m_FrameSteps.emplace_back(this);
}

void Component::Finish() {
    if (std::exchange(m_IsFinished, true)) return;
    StopAllSequences();
    // With `m_IsFinished` set, this brings `OnDisabled` before `OnDestroyed`.
    UpdateRunning();
    if (m_IsCreated) RunGuarded([this] { OnDestroyed(); });
}
