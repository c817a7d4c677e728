// Starting a level, and passing its taps and moves between input, board and quay.

#include "modes/MoorfallGameManager.h"

#include "modes/TutorialDriver.h"
#include "puzzle/MoorfallInput.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/extras/ExtraCurrencyRV.h"
#include "puzzle/extras/ExtraPassengersRV.h"
#include "puzzle/quay/Container.h"
#include "puzzle/quay/SlotsManager.h"
#include "screens/UIManager.h"
#include "screens/powerups/PowerUpsPanel.h"

void MoorfallGameManager::OnCreated() {
    ModeGameManager::OnCreated();
    if (IsRejected()) return;
    *MoorfallInput::OnTryClickOnBus = [self = Ref(*this)](Transform& boat) {
        return !self || self->OnTrySelectItem(boat);
    };
    SubscribeBossRoad();
    m_UIManager->OnSlotUnlockedUsed.Subscribe(this, &MoorfallGameManager::SlotUnlockUsed);
    m_UIManager->OnExtraCurrencyRVClaimed.Subscribe(this, &MoorfallGameManager::ExtraCashRVClaimed);
    m_UIManager->OnExtraPassengersRVClaimed.Subscribe(this, &MoorfallGameManager::ExtraPassengersRVClaimed);
    MoorfallInput::OnInput.Subscribe(this, &MoorfallGameManager::OnInput);
    MoorfallInput::OnInputNull.Subscribe(this, &MoorfallGameManager::OnCancelBoatPicker);
    SlotsManager::OnFail.Subscribe(this, &MoorfallGameManager::OnLevelFail);
    GridManager::OnComplete.Subscribe(this, &MoorfallGameManager::OnLevelWin);
    GridManager::OnItemMove.Subscribe(this, &MoorfallGameManager::OnItemMoved);
    GridItem::OnComplete.Subscribe(this, &MoorfallGameManager::OnGridItemComplete);
}

void MoorfallGameManager::StartLevel() {
    ModeGameManager::StartLevel();
    m_SlotManager = SlotsManager::Instance();
    m_GridManager = GridManager::Instance();
    m_GridManager->Initialize();
    m_SlotManager->Initialize();
    const ColorMap shownColors = m_SlotManager->SetupRandomColors();

    PowerUpsPanel& bar = *m_UIManager->m_PowerUpsPanel;
    // A power-up earned by a video is in the bar alone until the next save, and a skipped boss does not save.
    StorePowerUpCounts();
    if (GetPowerUpData().empty()) m_GameData->Set("powerUpData", bar.GetPowerUpData());
    bar.Initialize(GetPowerUpData(), LevelNumber(),
                   Bind([this](PowerUpUI& powerUp, PowerUpResult onUse) { OnUsePowerUp(powerUp, std::move(onUse)); }),
                   Bind([this](int cost, int amount, PowerUpType type) { OnPurchase(cost, amount, type); }),
                   *m_GameData);

    m_ExtraPassengersRV->Initialize(LevelNumber(), shownColors);
    m_ExtraCurrencyRV->Initialize(LevelNumber());
    ReportLevelStarted();
}

void MoorfallGameManager::SaveGameData() {
    StorePowerUpCounts();
    ModeGameManager::SaveGameData();
}

/// Once the bar has been given the stored counts, its own are the newer ones. Until then they are nobody's.
void MoorfallGameManager::StorePowerUpCounts() {
    PowerUpsPanel& bar = *m_UIManager->m_PowerUpsPanel;
    if (bar.HasStoredCounts()) m_GameData->Set("powerUpData", bar.GetPowerUpData());
}

/// The tutorial's gate: a tap step lets only its own boat through, and every tap that passes moves it on.
bool MoorfallGameManager::OnTrySelectItem(Transform& boat) {
    const auto* step = m_Tutorial->CurrentStep();
    if (!step) return true;
    if (!step->isDrag && !m_Tutorial->CheckTutorialInput(boat)) return false;
    m_Tutorial->Tutorial();
    return true;
}

void MoorfallGameManager::OnInput(GridItem& gridItem) {
    if (m_GameState != GameState::Started) return;
    if (m_UsingBoatPicker) {
        TryUseBoatPicker();
        m_GridManager->BoatPickerUsed(gridItem);
    } else {
        m_GridManager->DragItem(gridItem, gridItem.GetFacing());
    }
}

void MoorfallGameManager::OnGridItemComplete(GridItem& item) {
    if (const auto quay = SlotsManager::Instance()) quay->AddContainer(*item.Object().Get<Container>());
}

void MoorfallGameManager::OnItemMoved(GridItem& /*item*/) { m_GridManager->TryDispenseItems(); }

void MoorfallGameManager::OnSettingsActive(bool active) {
    ModeGameManager::OnSettingsActive(active);
    // A fail that came while the window was open was dropped, and a blocked quay never tests again by itself.
    if (!active && IsLevelInPlay()) m_SlotManager->CheckWinFail();
}
