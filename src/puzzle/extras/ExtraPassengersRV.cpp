#include "puzzle/extras/ExtraPassengersRV.h"

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "widgets/family/UIButton.h"

namespace {

constexpr float c_BoatDelay = 1;        // From the call of a boat to its glide.
constexpr float c_ButtonAfterBoat = 1;  // From the glide to the button.
constexpr float c_FirstButtonDelay = 2;
constexpr float c_NextBoatDelay = 6;  // From a claim.
constexpr float c_NextButtonDelay = 7;

}  // namespace

void ExtraPassengersRV::OnStart() {
    GetButton().AddListener(Bind([this] { RequestExtraPassengersRV(); }));
}

void ExtraPassengersRV::Initialize(int level, ColorMap levelColors) {
    const bool isOpen = IsOpenAt(level);
    m_LevelPassengers = std::move(levelColors);
    m_LockedText->SetText(fmt::format("Lv {}", m_UnlockLevel));
    m_BlockedModel->SetActive(!isOpen);
    // A claim in the level before may still be about to call a boat, which would refill the one called here.
    StopAllSequences();
    CheckAndCreateBoat();
    m_ExtraPassengersContainer->Initialize(isOpen);
    ResetButton(isOpen, 0);
    if (!isOpen) return;
    StartSequence(ActivateRVButton(true, c_FirstButtonDelay));
    CallExtraPassengersBoat(c_BoatDelay);
}

void ExtraPassengersRV::CheckAndCreateBoat() {
    if (m_ExtraPassengersContainer) return;
    m_ExtraPassengersContainer = GetWorld().Instantiate<ExtraPassengersContainer>(m_ExtraPassengersTemplate, Object());
}

void ExtraPassengersRV::CallExtraPassengersBoat(float delay) {
    CheckAndCreateBoat();
    m_ExtraPassengersContainer->CreateAndCallExtraPassengersBoat(m_LevelPassengers, delay, m_SpawnPosition->Position());
    StartSequence(ActivateRVButton(true, delay + c_ButtonAfterBoat));
}

void ExtraPassengersRV::ExtraPassengersRVClaimed() {
    m_ExtraPassengersContainer = {};
    StopAllSequences();
    StartSequence(ActivateRVButton(false, 0));
    StartSequence(ActivateRVButton(true, c_NextButtonDelay));
    StartSequence(DelayedBoatInit(c_NextBoatDelay));
}

TimedSequence ExtraPassengersRV::DelayedBoatInit(float delay) {
    co_await Seconds(delay);
    CallExtraPassengersBoat(c_BoatDelay);
}

Kestrune::UI::UIButton& ExtraPassengersRV::GetButton() const { return *m_ExtraPassengersRVButton; }
