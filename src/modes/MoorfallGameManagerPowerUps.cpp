// What the power-ups do, and what the rewarded offers of a level pay.

#include "core/camera/CameraController.h"
#include "modes/MoorfallGameManager.h"
#include "puzzle/MoorfallInput.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/extras/ExtraCurrencyRV.h"
#include "puzzle/extras/ExtraPassengersContainer.h"
#include "puzzle/extras/ExtraPassengersRV.h"
#include "puzzle/quay/SlotsManager.h"
#include "screens/UIManager.h"
#include "screens/powerups/PowerUpUI.h"
#include "screens/powerups/PowerUpsPanel.h"

using Kestrune::Core::Data::PlayerActionsData;

namespace {

// Seconds after arming during which a tap on nothing does not cancel the boat picker.
constexpr float c_PickerGuardTime = 0.15f;
// The claim pays 20 coins but shows them as 5 flying pieces.
constexpr int c_ExtraCoins = 20;
constexpr int c_ExtraCoinPieces = 5;

}  // namespace

void MoorfallGameManager::OnUsePowerUp(PowerUpUI& powerUp, PowerUpResult onUse) {
    switch (powerUp.m_Type) {
        case PowerUpType::passenger_magnet: return OnUsePassengerMagnet(onUse);
        case PowerUpType::boat_picker: return OnUseBoatPicker(std::move(onUse));
        // A type without an effect here is still answered, with false, so the caller is not left
        // waiting for a result.
        default: return Invoke(onUse, false);
    }
}

// Works in two steps: the colours that the boats at the quay still need, then the containers on
// the board that can supply them. If either is empty, the use is answered with false and the bar
// shows the matching message, and nothing is pulled, counted or reported.
void MoorfallGameManager::OnUsePassengerMagnet(const PowerUpResult& onUse) {
    PowerUpsPanel& bar = *m_UIManager->m_PowerUpsPanel;
    auto needed = m_SlotManager->GetRequiredItemColorsInBoats();
    if (needed.empty()) {
        Invoke(onUse, false);
        bar.PassengerMagnetCantUsed_NoBoatsAtStations();
        return;
    }
    auto sources = m_GridManager->GetGridItemSourceContainers(needed);
    if (sources.empty()) {
        Invoke(onUse, false);
        bar.PassengerMagnetCantUsed_PassengersNotFound();
        return;
    }
    m_SlotManager->PullItemsToStationBoats(std::move(sources));
    Invoke(onUse, true);
    CountBooster(&PlayerActionsData::magnetUsed);
    ReportPowerUp("booster_passenger_magnet");
}

// The answer is held back, since arming does not yet use the power-up. TryUseBoatPicker later
// answers true when a boat is tapped, and OnCancelBoatPicker answers false.
void MoorfallGameManager::OnUseBoatPicker(PowerUpResult onUse) {
    m_UsingBoatPicker = true;
    m_OnUseBoatPicker = std::move(onUse);
    SetBoatPickerItemsActive(true);
    StartSequence(BoatPickerDisableDelay());
}

TimedSequence MoorfallGameManager::BoatPickerDisableDelay() {
    // An earlier use leaves this true, so it is cleared at each arming for the guard time to take
    // effect.
    canDisable = false;
    co_await Seconds(c_PickerGuardTime);
    canDisable = true;
}

// Does only the bookkeeping of a use. OnInput calls it and then hands the tapped boat to
// GridManager::BoatPickerUsed.
void MoorfallGameManager::TryUseBoatPicker() {
    Invoke(m_OnUseBoatPicker, true);
    ResetCanPicker();
    CountBooster(&PlayerActionsData::pickerUsed);
    ReportPowerUp("booster_boat_picker");
}

void MoorfallGameManager::OnCancelBoatPicker() {
    // Both tests are needed: canDisable stays true after a use, so it alone would let any later
    // tap on nothing answer an old callback again.
    if (!m_UsingBoatPicker || !canDisable) return;
    Invoke(m_OnUseBoatPicker, false);
    ResetCanPicker();
}

void MoorfallGameManager::ResetCanPicker() {
    m_UsingBoatPicker = false;
    SetBoatPickerItemsActive(false);
}

void MoorfallGameManager::SetBoatPickerItemsActive(bool isActive) {
    m_CameraController->ActivateOverlayCamera(isActive);
    m_InputManager.As<MoorfallInput>()->m_IsFocusActive = isActive;
}

void MoorfallGameManager::CountBooster(Counter ownCounter) {
    PlayerActionsData actions = GetPlayerActionsData();
    // Each use raises the total and the booster's own counter, so a magnet may take boostersUsed
    // from 2 to 3 and magnetUsed from 1 to 2. At the largest int a counter stays where it is. The
    // counters are changed in a local copy, which takes effect when it is set below.
    for (const Counter counter : {&PlayerActionsData::boostersUsed, ownCounter}) {
        actions.*counter = SaturatingAdd(actions.*counter, 1);
    }
    m_GameData->Set("playerActionsData", actions);
}

void MoorfallGameManager::OnPurchase(int cost, int amount, PowerUpType powerUpType) {
    // c_PaidByVideo is a marker in place of a price, so it must be recognised before any coins are
    // removed. It also decides whether the report says a video or coins were spent.
    const bool isByVideo = cost == c_PaidByVideo;
    if (!isByVideo) RemoveCoin(cost);
    ReportEconomy("booster_purchased", isByVideo ? OneVideo() : Coins(cost), Items(ToString(powerUpType), amount));
}

// Unlike the power-up purchase above, this one takes the coins but sends no economy report.
void MoorfallGameManager::OnPurchase(int cost, Transform& /*button*/) {
    if (cost != c_PaidByVideo) RemoveCoin(cost);
}

void MoorfallGameManager::SlotUnlockUsed() {
    ReportBoosterByVideo("booster_rv_slot_unlock");
    // The quay can fail while the video plays. The slot that the video paid for opens next, so play goes on as after
    // a revive, for nothing more.
    if (IsLevelInPlay() && m_GameState == GameState::Fail) ResumeFailedLevel();
}

void MoorfallGameManager::ResumeFailedLevel() {
    // The fail may still be waiting for its next frame. Left running, it would open the popup and
    // switch input off again after play has resumed.
    StopFailSequence();
    m_UIManager->ShowHideLevelFailPanel(false, false, 0, 0, 0, false, FailReason::out_of_slots);
    m_GameState = GameState::Started;
    m_UIManager->ActivateGameplayMenu(true);
    SetInputEnabled(true);
}

void MoorfallGameManager::ExtraCashRVClaimed() {
    // The coins are stored first, so that the counter refreshed below already includes them.
    AddToStored("softCurrency", c_ExtraCoins);
    FlyCoins(c_ExtraCoinPieces, m_ExtraCurrencyRV->GetCashSourcePoint()->Position(), true, true);
    m_UIManager->SetLevelSoftCurrency(GetSoftCurrency());
    m_ExtraCurrencyRV->ExtraCurrencyRVClaimed();
    ReportEconomy("rv_extra_currency", OneVideo(), Coins(c_ExtraCoins));
}

void MoorfallGameManager::ExtraPassengersRVClaimed() {
    const Ref<ExtraPassengersContainer> boat = m_ExtraPassengersRV->GetExtraPassengerContainer();
    // Without a boat or a quay to receive it, the offer is neither marked as claimed nor reported.
    if (!boat || !m_SlotManager) return;
    m_SlotManager->AddExtraPassengersContainer(*boat);
    m_ExtraPassengersRV->ExtraPassengersRVClaimed();
    ReportBoosterByVideo("booster_rv_extra_passengers");
}
