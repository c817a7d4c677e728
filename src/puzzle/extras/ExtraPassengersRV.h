#pragma once

#include "engine/scene/Template.h"
#include "puzzle/extras/ExtraPassengersContainer.h"
#include "puzzle/extras/RewardedOffer.h"

class Label;

/// The station that sends a boat of extra passengers for a video. The boat waits at this object's origin.
class ExtraPassengersRV : public RewardedOffer {
public:
    static inline StaticEvent<> OnRequestExtraPassengersRV;

    ColorMap m_LevelPassengers;
    Ref<ExtraPassengersContainer> m_ExtraPassengersContainer;  ///< Absent from a claim until the next boat is called.
    Ref<Kestrune::UI::UIButton> m_ExtraPassengersRVButton;
    Template m_ExtraPassengersTemplate;
    Ref<SceneObject> m_BlockedModel;
    Ref<Label> m_LockedText;
    Ref<Transform> m_SpawnPosition;

    void OnStart() override;

    void Initialize(int level, ColorMap levelColors);
    void CheckAndCreateBoat();
    void CallExtraPassengersBoat(float delay);
    void RequestExtraPassengersRV() { OnRequestExtraPassengersRV.Raise(); }
    /// After the boat has been handed to the quay: lets go of it, and calls the next one in due time.
    void ExtraPassengersRVClaimed();
    TimedSequence DelayedBoatInit(float delay);
    Ref<ExtraPassengersContainer> GetExtraPassengerContainer() const { return m_ExtraPassengersContainer; }

private:
    Kestrune::UI::UIButton& GetButton() const override;
};
