/*
 * Keeps the lives in step with real time through two kinds of clock: start times on the wall
 * clock, which are saved, and countdowns in seconds, which are not. `initTimer` rebuilds the
 * countdowns from the start times, and between its calls `stepRecoveryTime` lowers them by the
 * frame time. While the unlimited window lasts, lives are neither taken nor recovered. Changes
 * reach the static events and both panels through the notify methods, so the panels have to be set
 * before the first of these runs.
 */
#include "screens/lives/LivesManager.h"

#include "engine/scene/World.h"
#include "screens/lives/LivesPanel.h"
#include "screens/lives/RemainingTimeText.h"
#include "screens/lives/TickText.h"
#include "services/ads/VelmoraAds.h"

namespace Kestrune::UI {
namespace {

using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;

constexpr int c_CoinsPerLife = 15;

}  // namespace

void LivesManager::OnCreated() {
    if (GetWorld().FindAll<LivesManager>().size() > 1) Log::Error("More than one LivesManager found in scene.");
    ResetPreferencesOnPlay = false;
    retrievePreferences();
}

void LivesManager::OnFrame() {
    if (calculateSteps) stepRecoveryTime();
}

void LivesManager::OnPauseChanged(bool isPaused) {
    const bool wasPaused = std::exchange(applicationWasPaused, isPaused);
    if (isPaused) {
        // Frames around a pause must not count, because `initTimer` adds the whole time away from
        // the wall clock.
        calculateSteps = false;
    } else if (wasPaused) {
        initTimer();
    }
}

void LivesManager::Initialize(LivesRefillPanel::Provider onGetCurrency,
                              std::function<void(int cost, Transform& button)> onPurchase,
                              LivesRefillPanel::ButtonAction onFreeLife,
                              LivesRefillPanel::Provider onGetFreeLivesLeft) {
    const auto purchase = Bind([this, onPurchase = std::move(onPurchase)](Transform& button) {
        // The cost is worked out before the refill, since it depends on the missing lives. If
        // `c_Hearts` were 5, having 2 lives would cost 15 * 3 = 45.
        Invoke(onPurchase, c_CoinsPerLife * (LivesRefillPanel::c_Hearts - lives), button);
        PurchaseLives(button);
    });
    const auto watchVideo = Bind([this](Transform& button) { RVFillLives(button); });
    const auto takeFreeLife = Bind([this, onFreeLife = std::move(onFreeLife)](Transform& button) {
        Invoke(onFreeLife, button);
        GiveOneLife();
    });
    m_LivesRefillPanel->Initialize(c_CoinsPerLife, std::move(onGetCurrency), purchase, watchVideo, takeFreeLife,
                                   std::move(onGetFreeLivesLeft));
    initTimer();
    m_LivesPanel->Initialize();
}

std::string LivesManager::RemainingTimeString() const {
    if (HasInfiniteLives()) return RemainingTimeText(remainingSecondsWithInfiniteLives, SimpleHourFormat);
    // With an empty custom text, full lives fall through to the countdown format.
    if (HasMaxLives() && !CustomFullLivesText.empty()) return CustomFullLivesText;
    return RemainingTimeText(secondsToNextLife, SimpleHourFormat);
}

bool LivesManager::ConsumeLife() {
    if (HasInfiniteLives()) return true;
    if (!CanPlay()) return false;
    // Must run before the decrement, as it acts only on full lives. Going from 5 of 5 to 4 starts
    // a period; going from 4 to 3 leaves the running one alone.
    StartPeriodIfFull();
    --lives;
    notifyLivesChanged();
    savePreferences();
    return true;
}

void LivesManager::GiveOneLife() {
    if (HasMaxLives() || HasInfiniteLives()) return;
    ++lives;
    recoveryStartTime = WallNow();
    savePreferences();
    notifyAll();
}

void LivesManager::FillLives() {
    if (HasInfiniteLives()) return;
    lives = MaxLives;
    setSecondsToNextLifeToZero();
    notifyLivesChanged();
}

void LivesManager::RVFillLives(Transform& /*button*/) {
    VelmoraAds::TryShowRewarded("rv_refill_lives", Bind([this] { GiveOneLife(); }));
}

void LivesManager::AddLifeSlots(int quantity, bool fillLives) {
    // Full lives may have an old start time. With 5 of 5 and a start three hours ago, raising the
    // maximum to 6 would otherwise make `initTimer` recover the sixth life at once.
    if (!HasInfiniteLives()) StartPeriodIfFull();
    MaxLives = SaturatingAdd(MaxLives, quantity);
    if (fillLives) {
        FillLives();
    } else {
        savePreferences();
    }
    initTimer();
}

void LivesManager::GiveInifinite(int minutes) {
    if (minutes <= 0) return;
    if (HasInfiniteLives()) {
        // The start stays and only the length grows: a 30 minute window begun 10 minutes ago,
        // extended by 60, becomes 90 minutes with 80 left.
        infiniteLivesMinutes = SaturatingAdd(infiniteLivesMinutes, minutes);
    } else {
        // Has to come before the seconds are raised below, because `FillLives` does nothing once
        // the window is open.
        FillLives();
        infiniteLivesStartTime = WallNow();
        infiniteLivesMinutes = minutes;
    }
    remainingSecondsWithInfiniteLives += minutes * 60.0;
    notifyAll();
}

void LivesManager::initTimer() {
    // The window comes first, as `HasInfiniteLives` in the next step reads the seconds set here.
    calculateRemainingInfiniteLivesTime();
    if (!HasInfiniteLives()) calculateLifeRecovery();
    calculateSteps = true;
    notifyAll();
}

void LivesManager::calculateRemainingInfiniteLivesTime() {
    // A window that is over gives 0, not a negative time: 60 minutes begun 90 minutes ago leave
    // nothing.
    remainingSecondsWithInfiniteLives = std::max(infiniteLivesMinutes - MinutesSince(infiniteLivesStartTime), 0.0) * 60;
}

// With 2 of 5 lives, 30 minutes each and 75 elapsed, two lives come back, the start moves on by 60
// minutes and 15 * 60 = 900 seconds remain.
void LivesManager::calculateLifeRecovery() {
    double elapsed = MinutesSince(recoveryStartTime);
    for (; !HasMaxLives() && elapsed >= MinutesToRecover; elapsed -= MinutesToRecover) {
        ++lives;
        // Moves by a full period instead of to the present, so the part of a period already waited
        // isn't lost.
        recoveryStartTime += std::chrono::round<WallTime::duration>(Minutes(MinutesToRecover));
    }
    savePreferences();
    secondsToNextLife = HasMaxLives() ? 0 : (MinutesToRecover - elapsed) * 60;
}

void LivesManager::stepRecoveryTime() {
    if (HasInfiniteLives()) {
        remainingSecondsWithInfiniteLives -= FrameTime();
        // Asked again after the subtraction to catch the frame in which the window runs out; the
        // panels then get the real count.
        if (!HasInfiniteLives()) {
            EndInfiniteLives();
            notifyLivesChanged();
        }
    } else if (HasMaxLives()) {
        // Full lives have no countdown, so the text isn't sent again each frame.
        return;
    } else if (secondsToNextLife > 0) {
        secondsToNextLife -= FrameTime();
    } else {
        GiveOneLife();
        notifyLivesChanged();
        // Set after the life is given, because whether another period follows depends on the new
        // count.
        secondsToNextLife = HasMaxLives() ? 0 : PeriodSeconds();
    }
    notifyRecoveryTimeChanged();
}

void LivesManager::EndInfiniteLives() {
    remainingSecondsWithInfiniteLives = 0;
    // With the minutes left in place, the next `initTimer` could work out a window again from the
    // start time.
    infiniteLivesMinutes = 0;
    infiniteLivesStartTime = c_EarliestTime;
}

void LivesManager::StartPeriodIfFull() {
    if (!HasMaxLives()) return;
    recoveryStartTime = WallNow();
    resetSecondsToNextLife();
}

void LivesManager::resetSecondsToNextLife() {
    secondsToNextLife = PeriodSeconds();
    notifyRecoveryTimeChanged();
}

void LivesManager::setSecondsToNextLifeToZero() {
    secondsToNextLife = 0;
    notifyRecoveryTimeChanged();
}

void LivesManager::notifyLivesChanged() {
    const int amount = LivesAmount();
    OnLivesChanged.Raise(amount);
    m_LivesRefillPanel->OnLivesChanged(amount);
    m_LivesPanel->OnLivesChanged(amount);
}

void LivesManager::notifyRecoveryTimeChanged() {
    const std::string text = RemainingTimeString();
    OnRecoveryTimeChanged.Raise(text);
    m_LivesRefillPanel->OnTimeToNextLifeChanged(text);
    m_LivesPanel->OnTimeToNextLifeChanged(text);
}

void LivesManager::notifyAll() {
    notifyRecoveryTimeChanged();
    notifyLivesChanged();
}

WallTime LivesManager::WallNow() const { return GetWorld().Setup().wallClock(); }

// Negative when the clock was set back to before `time`; `calculateLifeRecovery` then gives no
// life.
double LivesManager::MinutesSince(WallTime time) const { return Minutes(WallNow() - time).count(); }

}  // namespace Kestrune::UI
