#pragma once

#include <vector>

#include "screens/powerups/PowerUpCallbacks.h"
#include "widgets/family/UIPanel.h"

namespace Kestrune::Core::Data {
class GameData;
}

/// The row of power-ups on the gameplay screen. It counts, asks and reports; what a power-up does is up to the game.
class PowerUpsPanel : public Kestrune::UI::UIPanel {
public:
    Ref<UIPanel> m_NoBoatsWarning;
    Ref<UIPanel> m_NoPassengersWarning;

    /// At every level start. `level` counts from 1.
    void Initialize(const std::vector<PowerUpData>& powerUpData, int level, const PowerUpUseRequest& onUse,
                    const PowerUpPurchaseReport& onPurchase, const Kestrune::Core::Data::GameData& gameData);
    /// False until the first `Initialize`. Till then the counts are not the player's, and must not be saved.
    bool HasStoredCounts() const { return m_HasStoredCounts; }
    /// The current counts, in order of type.
    std::vector<PowerUpData> GetPowerUpData();

    void PassengerMagnetCantUsed_NoBoatsAtStations();
    void PassengerMagnetCantUsed_PassengersNotFound();
    /// For the end of a level, whose coins a popup left open would no longer know.
    void ClosePurchasePopUps();

    /// Absent when the bar has none of that type.
    Ref<PowerUpUI> GetPowerUpUI(PowerUpType type);
    void AddPowerUp(PowerUpType type, int amount);
    int GetPowerUpCount(PowerUpType type);
    void UpdateAffordabilities();

private:
    const std::vector<Ref<PowerUpUI>>& PowerUps();

    std::vector<Ref<PowerUpUI>> m_PowerUps;
    bool m_HasStoredCounts = false;
};
