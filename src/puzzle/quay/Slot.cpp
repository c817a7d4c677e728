/*
 * Tracks a berth by two signs that change at different times: m_ParkedBus, set on arrival and
 * cleared on completion, and the boat's place under m_ContainerParent.
 */
#include "puzzle/quay/Slot.h"

#include "puzzle/quay/Container.h"

bool Slot::IsContainerReady() const { return HasContainer() && m_ParkedBus && m_ParkedBus->m_IsReady; }

bool Slot::IsAwaitingContainer() const { return m_ParkedBus && !m_ParkedBus->m_IsReady; }

// A full boat doesn't block, though it is still parked.
bool Slot::IsBlocked() const { return m_IsLocked || (m_ParkedBus && !m_ParkedBus->IsFull()); }

float Slot::GetComparisonValue() const {
    const auto elapsed = static_cast<float>(Now() - m_RemoveTime);
    // With a cool-down of 2 seconds, 0.5 elapsed gives 0.75. A cool-down of 0 returns early and
    // avoids the division.
    return elapsed >= m_RemoveDuration ? 0 : 1 - elapsed / m_RemoveDuration;
}

void Slot::SetUnlockStatus(bool isLocked) {
    m_IsLocked = isLocked;
    m_LockedParent->SetActive(isLocked);
    m_UnlockedParent->SetActive(!isLocked);
}

void Slot::AddContainer(Container& container, const Action& onComplete) {
    m_ParkedBus = container;
    m_RemoveDuration = container.m_DestroyDuration;
    // Runs before the boat becomes a child, so HasContainer doesn't count it yet.
    Invoke(onComplete);
    container.Object().SetParent(m_ContainerParent);
}

void Slot::RemoveContainer() {
    // The boat stays a child, so HasContainer holds until it is moved away.
    m_ParkedBus = {};
    m_RemoveTime = Now();
}
