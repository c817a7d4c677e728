#pragma once

#include <utility>
#include <vector>

#include "puzzle/quay/AnimatedObject.h"

class BoatSeat;
class Item;
class ModelMaterialController;
class VehicleAnimations;

/// The side of a boat that carries passengers. Seats fill from the last to the first, and a passenger counts as aboard
/// from the moment it is told to board.
///
/// A coloured boat is complete when the passenger for its last seat has landed; any other when it has been emptied.
class Container : public AnimatedObject {
public:
    static inline StaticEvent<Container&> OnContainerCompleted;

    std::vector<Ref<Item>> m_Items;  ///< From the last seat on. Collected by the start step, like the seats.
    std::vector<Ref<BoatSeat>> m_BoatSeats;
    Ref<Transform> m_SlotsParent;  ///< Its children are the seat points.
    Ref<Transform> m_ItemsParent;  ///< Its children are the passengers. It shares the seat points' frame.
    float m_DestroyDuration = 0;   ///< Seconds of cool-down that its departure leaves on its slot.
    Ref<ModelMaterialController> m_ModelMaterialController;
    Ref<VehicleAnimations> m_VehicleAnimations;
    Ref<SceneObject> m_Arrow;
    Ref<Transform> m_ModelParent;
    bool m_IsReady = false;  ///< Parked, and open for boarding.

    void OnStart() override;

    int GetLimit() const { return m_SlotsParent->ChildCount(); }
    int GetCount() const { return m_ItemsParent->ChildCount(); }
    int GetRemaining() const { return GetLimit() - GetCount(); }
    bool IsFull() const { return GetCount() >= GetLimit(); }
    bool OnlyBringsPassengers() const {
        return m_Color == ItemColor::colorless || m_Color == ItemColor::extraPassengers;
    }
    float GetDestroyDuration() const { return m_DestroyDuration; }
    /// A copy, so that passengers may be taken off while it is walked.
    std::vector<Ref<Item>> GetItems() const;
    std::vector<Ref<Item>> GetUnequalColorItems() const;
    bool Carries(Item& item) const;

    /// For building a level, before the start step.
    void AddItemInstantly(Item& item);
    void AddItem(Item& item, float delay, Action onComplete = {});
    /// The caller moves the passenger away.
    void RemoveItem(Item& item);
    /// Closes the gaps between the passengers by glides. One that is still jumping aboard glides instead, and skips
    /// its landing: it neither sits down nor hides its seat's marker.
    void SortItems();
    virtual void ResetItems();

    void SetChairStatus(int index, bool isActive);
    void SetAllChairStatus();

    /// Frees the slot and raises `OnContainerCompleted`, the first time.
    void Completed();
    bool IsCompleted() const { return m_IsCompleted; }
    /// For a boat that arrives with nothing left to do: full of its own colour, or empty and of none.
    void CompleteIfFinished();
    void DepartColorlessBoat() { Completed(); }

    void SetBoatAndPassengersLayer(int layer) { SetLayerRecursively(Object(), layer); }
    static void SetLayerRecursively(SceneObject& object, int layer);
    void SwapColor(ItemColor newColor);
    void SetupMaterial();
    void DisableArrow();
    void StartMovingAnimation();
    void StopMovingAnimation();
    void BoatPulse(float delay);

protected:
    void CollectSeats();
    /// The seat point of the passenger at that place in `m_Items`.
    Transform& SeatFor(int place) const;

private:
    bool m_IsCompleted = false;
};

/// Boats, each with some of its passengers.
using PassengerSources = std::vector<std::pair<Ref<Container>, std::vector<Ref<Item>>>>;
