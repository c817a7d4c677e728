#pragma once

#include "engine/scene/SceneObject.h"

class Container;

/// A berth at the quay. It counts a boat as parked from the moment the boat starts driving to it.
class Slot : public Component {
public:
    Ref<Transform> m_ContainerParent;  ///< Has a child exactly while the slot is taken.
    float m_RemoveDuration = 0;        ///< Seconds of cool-down after a departure.
    double m_RemoveTime = 0;           ///< When the last boat completed here.
    Ref<Container> m_ParkedBus;
    Ref<Transform> m_PassengerEnterPosition;  ///< Its x is where a boat turns off the lane.
    Ref<Transform> m_ParkingPosition;
    Ref<SceneObject> m_LockedParent;
    Ref<SceneObject> m_UnlockedParent;
    bool m_IsLocked = false;

    int GetCount() const { return m_ContainerParent->ChildCount(); }
    bool HasContainer() const { return GetCount() > 0; }
    bool IsContainerReady() const;
    /// Its boat is still on the way.
    bool IsAwaitingContainer() const;
    Ref<Container> GetContainer() const { return m_ParkedBus; }
    bool IsLocked() const { return m_IsLocked; }
    /// Locked, or held by a boat that is not full.
    bool IsBlocked() const;
    /// Falls from 1 at a departure to 0 at the end of the cool-down.
    float GetComparisonValue() const;

    void SetUnlockStatus(bool isLocked);
    void AddContainer(Container& container, const Action& onComplete = {});
    void RemoveContainer();
};
