/*
 * Spreads the panel's calls over the power-ups found beneath it, matching them to stored data by
 * type. `Initialize` hands each matching power-up its count and the game's callbacks, and
 * `GetPowerUpData` gathers the counts again. Access goes through `PowerUps`, which searches the
 * tree on first need, so there is no separate setup step.
 */
#include "screens/powerups/PowerUpsPanel.h"

#include <algorithm>

#include "screens/powerups/PowerUpUI.h"

namespace {

/// Seconds for which a warning stands fully open.
constexpr float c_WarningDuration = 3;

void ShowWarning(Kestrune::UI::UIPanel& warning) {
    // Repeated refusals while a warning is up neither reopen it nor prolong it.
    if (warning.IsActive()) return;
    warning.OpenPanel(false,
                      [&warning] { warning.CallAfter(c_WarningDuration, [&warning] { warning.ClosePanel(); }); });
}

}  // namespace

void PowerUpsPanel::Initialize(const std::vector<PowerUpData>& powerUpData, int level, const PowerUpUseRequest& onUse,
                               const PowerUpPurchaseReport& onPurchase,
                               const Kestrune::Core::Data::GameData& gameData) {
    for (const PowerUpData& entry : powerUpData) {
        // An entry whose type isn't in the bar is skipped. A power-up without an entry isn't
        // initialized here and keeps the count and callbacks it had.
        if (const auto powerUp = GetPowerUpUI(entry.m_Type)) {
            powerUp->Initialize(entry.m_Count, level, onUse, onPurchase, gameData);
        }
    }
    m_HasStoredCounts = true;
}

std::vector<PowerUpData> PowerUpsPanel::GetPowerUpData() {
    std::vector<PowerUpData> snapshot;
    for (const Ref<PowerUpUI>& powerUp : PowerUps()) snapshot.push_back({powerUp->m_Type, powerUp->GetCount()});
    std::ranges::stable_sort(snapshot, {}, &PowerUpData::m_Type);
    return snapshot;
}

void PowerUpsPanel::PassengerMagnetCantUsed_NoBoatsAtStations() { ShowWarning(*m_NoBoatsWarning); }

void PowerUpsPanel::PassengerMagnetCantUsed_PassengersNotFound() { ShowWarning(*m_NoPassengersWarning); }

void PowerUpsPanel::ClosePurchasePopUps() {
    for (const Ref<PowerUpUI>& powerUp : PowerUps()) powerUp->ClosePurchasePopUpIfOpen();
}

Ref<PowerUpUI> PowerUpsPanel::GetPowerUpUI(PowerUpType type) {
    for (const Ref<PowerUpUI>& powerUp : PowerUps()) {
        // If two power-ups share a type, the first one in tree order is used.
        if (powerUp->m_Type == type) return powerUp;
    }
    return {};
}

void PowerUpsPanel::AddPowerUp(PowerUpType type, int amount) {
    if (const auto powerUp = GetPowerUpUI(type)) powerUp->AddPowerUp(amount);
}

int PowerUpsPanel::GetPowerUpCount(PowerUpType type) {
    const auto powerUp = GetPowerUpUI(type);
    return powerUp ? powerUp->GetCount() : 0;
}

void PowerUpsPanel::UpdateAffordabilities() {
    for (const Ref<PowerUpUI>& powerUp : PowerUps()) powerUp->UpdateAffordabilities();
}

const std::vector<Ref<PowerUpUI>>& PowerUpsPanel::PowerUps() {
    // The list is kept once it holds something, so a power-up added to the tree later isn't
    // noticed. An empty result is searched for again on the next call.
    if (m_PowerUps.empty()) m_PowerUps = Object().GetAllInTree<PowerUpUI>();
    return m_PowerUps;
}
