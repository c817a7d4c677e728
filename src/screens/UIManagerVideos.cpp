// Rewarded videos. Each grants its reward only once it has paid out and closed; otherwise every panel stays as it was.

#include "puzzle/extras/SlotRV.h"
#include "screens/TapFeedback.h"
#include "screens/UIManager.h"
#include "screens/panels/FailPanel.h"
#include "screens/panels/WinPanel.h"
#include "services/ads/VelmoraAds.h"

namespace Kestrune::Core {
namespace {

constexpr char c_RevivePlacement[] = "rv_revive_extra_slots";
constexpr char c_MultiplierPlacement[] = "rv_win_reward_multiplier";
constexpr char c_SlotPlacement[] = "booster_rv_slot_unlock";
constexpr char c_PassengersPlacement[] = "booster_rv_extra_passengers";
constexpr char c_CoinsPlacement[] = "rv_extra_currency";

}  // namespace

// All videos share `m_IsRewarded`: the reward callback sets it and the closed handler reads it.
// Clearing it before each request keeps a leftover reward from paying for the next video, and it
// also means that only one video may be under way at a time.
void UIManager::ShowRewardedVideo(const std::string& placement, Action onClosed) {
    m_IsRewarded = false;
    VelmoraAds::TryShowRewarded(placement, Bind([this] { m_IsRewarded = true; }), Bind(std::move(onClosed)));
}

void UIManager::Revive(int reviveCost, ReviveType reviveType) {
    TapFeedback::Soft();
    switch (reviveType) {
        case ReviveType::RV:
            // Cost and type are captured by value, because this call has returned by the time the
            // video closes.
            ShowRewardedVideo(c_RevivePlacement, [=, this] { RVClosed(reviveCost, reviveType); });
            break;
        // Paying with currency skips the video and grants at once. The cost isn't deducted here
        // but travels with `OnRevive`.
        case ReviveType::Currency: GrantRevive(reviveCost, reviveType); break;
    }
}

void UIManager::RVClosed(int reviveCost, ReviveType reviveType) {
    // Reading and clearing in one step means that a second closed callback would grant nothing.
    if (std::exchange(m_IsRewarded, false)) GrantRevive(reviveCost, reviveType);
}

void UIManager::GrantRevive(int reviveCost, ReviveType reviveType) {
    m_FailPanel->ClosePanel();
    OnRevive.Raise(reviveCost, reviveType);
}

void UIManager::TryNextLevelWithRVRewards() {
    TapFeedback::Soft();
    ShowRewardedVideo(c_MultiplierPlacement, [this] { NextLevelWinRewardRVClosed(); });
}

void UIManager::NextLevelWinRewardRVClosed() {
    if (!std::exchange(m_IsRewarded, false)) return;
    // The win buttons are locked before the event goes out, so the same win can't be claimed again
    // while it is being handled.
    ActivateWinButton(false);
    OnNextLevelWithMultiplier.Raise(m_WinPanel->GetMultiplier());
}

void UIManager::TryOpenMetaWithRVRewards() {
    TapFeedback::Soft();
    ShowRewardedVideo(c_MultiplierPlacement, [this] { WinRewardRVClosed(); });
}

void UIManager::WinRewardRVClosed() {
    if (!std::exchange(m_IsRewarded, false)) return;
    ActivateWinButton(false);
    // This path sends the reward already multiplied, while `NextLevelWinRewardRVClosed` sends just
    // the multiplier.
    OnOpenMainMenuRewarded.Raise(m_WinPanel->GetCurrentMultipliedReward());
}

void UIManager::SlotRVPressed(SlotRV& slot) {
    // The request comes later from the panel and names no slot, so the one that was pressed is
    // remembered here.
    m_LatestSlotUnlockRV = slot;
    ShowHideHoleUnlockPanel(true, false);
}

void UIManager::SlotRVRequested() {
    ShowRewardedVideo(c_SlotPlacement, [this] { SlotRVClosed(); });
}

void UIManager::SlotRVClosed() {
    if (!m_IsRewarded) return;
    // The game runs on behind a video, so the slot's level may be gone by now.
    if (m_LatestSlotUnlockRV) OnSlotUnlockedUsed.Raise();
    m_IsRewarded = false;
    // Checked again because the listeners of the event have just run and may have removed the
    // slot.
    if (m_LatestSlotUnlockRV) m_LatestSlotUnlockRV->OnSlotUnlockedByRV();
    // Closes even when the slot is gone, since the offer has been used.
    ShowHideHoleUnlockPanel(false, false);
}

void UIManager::ExtraPassengersRVPressed() { ShowHideExtraPassengersPanel(true, false); }

void UIManager::ExtraPassengersRVRequested() {
    ShowRewardedVideo(c_PassengersPlacement, [this] { ExtraPassengersRVClosed(); });
}

void UIManager::ExtraPassengersRVClosed() {
    if (!m_IsRewarded) return;
    OnExtraPassengersRVClaimed.Raise();
    m_IsRewarded = false;
    ShowHideExtraPassengersPanel(false, false);
}

void UIManager::ExtraCurrencyRVRequested() {
    ShowRewardedVideo(c_CoinsPlacement, [this] { ExtraCurrencyRVClosed(); });
}

// No panel belongs to this offer, so there is none to close as in the two handlers above.
void UIManager::ExtraCurrencyRVClosed() {
    if (!m_IsRewarded) return;
    OnExtraCurrencyRVClaimed.Raise();
    m_IsRewarded = false;
}

}  // namespace Kestrune::Core
