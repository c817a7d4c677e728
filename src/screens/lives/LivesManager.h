#pragma once

#include <functional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/scene/WorldSetup.h"
#include "screens/lives/LivesAmount.h"
#include "screens/lives/LivesRefillPanel.h"

namespace Kestrune::UI {

class LivesPanel;

/// Lives that come back with real time, and a window in which they are unlimited. They are kept in the preferences, not
/// in the save file. The countdown runs from the start step, and again each time the game comes back from the
/// background.
///
/// It is held through a scene reference, and never becomes the `Instance`.
class LivesManager : public SingletonBehaviour<LivesManager> {
public:
    static constexpr char MAX_LIVES_SAVEKEY[] = "KRU.LifeSystem.MaxLives";
    static constexpr char LIVES_SAVEKEY[] = "KRU.LifeSystem.Lives";
    static constexpr char RECOVERY_TIME_SAVEKEY[] = "KRU.LifeSystem.LivesRecoveryTime";
    static constexpr char INFINITE_LIVES_TIME_SAVEKEY[] = "KRU.LifeSystem.InfiniteLivesStartTime";
    static constexpr char INFINITE_LIVES_MINUTES_SAVEKEY[] = "KRU.LifeSystem.InfiniteLivesMinutes";

    struct NotificationSettingsStruct {
        bool AllowLocalNotifications = true;
        std::string AlertAction;
        std::string AlertBody = "All lives have been recovered!";
    };

    Ref<LivesPanel> m_LivesPanel;
    Ref<LivesRefillPanel> m_LivesRefillPanel;
    bool ResetPreferencesOnPlay = false;
    int DefaultMaxLives = 5;
    double MinutesToRecover = 30;  ///< Of real time, for one life.
    std::string CustomFullLivesText = "Full";
    bool SimpleHourFormat = false;  ///< ">2 hr" instead of "01:30:00".
    NotificationSettingsStruct LocalNotificationSettings;

    int MaxLives = 0;  ///< Loaded at creation.

    static inline StaticEvent<int> OnLivesChanged;  ///< With the `LivesAmount`.
    static inline StaticEvent<const std::string&> OnRecoveryTimeChanged;

    void OnCreated() override;
    /// Catches up with the time away and starts the countdown, so the widgets show the lives that were loaded.
    void OnStart() override { initTimer(); }
    void OnFrame() override;
    void OnPauseChanged(bool isPaused) override;
    void OnDestroyed() override { savePreferences(); }

    /// Wires the refill popup and starts the countdown. The two callbacks hear of a refill before it is given.
    void Initialize(LivesRefillPanel::Provider onGetCurrency,
                    std::function<void(int cost, Transform& button)> onPurchase,
                    LivesRefillPanel::ButtonAction onFreeLife, LivesRefillPanel::Provider onGetFreeLivesLeft);

    int Lives() const { return lives; }
    int LivesAmount() const { return HasInfiniteLives() ? c_InfiniteLives : lives; }
    bool HasInfiniteLives() const { return remainingSecondsWithInfiniteLives > 0; }
    bool HasMaxLives() const { return lives >= MaxLives; }
    /// Unlimited lives don't count.
    bool CanPlay() const { return lives > 0; }
    double SecondsToNextLife() const { return secondsToNextLife; }
    /// Meaningful while lives are missing.
    double SecondsToFullLives() const { return secondsToNextLife + PeriodSeconds() * (MaxLives - lives - 1); }
    std::string RemainingTimeString() const;

    /// False when there is none to take.
    bool ConsumeLife();
    void GiveOneLife();
    void FillLives();
    void PurchaseLives(Transform& /*button*/) { FillLives(); }
    /// One life for a video.
    void RVFillLives(Transform& button);
    void AddLifeSlots(int quantity, bool fillLives);
    /// Starts the window of unlimited lives, or extends it.
    void GiveInifinite(int minutes);
    void ResetPreferences();

    /// Where a notification service belongs.
    void scheduleNotification() {}
    void clearNotification() {}

private:
    void retrievePreferences();
    void savePreferences();

    /// Catches up with the wall clock, and lets the countdown run.
    void initTimer();
    void calculateRemainingInfiniteLivesTime();
    void calculateLifeRecovery();
    void stepRecoveryTime();
    void EndInfiniteLives();
    void StartPeriodIfFull();
    void resetSecondsToNextLife();
    void setSecondsToNextLifeToZero();

    void notifyLivesChanged();
    void notifyRecoveryTimeChanged();
    void notifyAll();

    WallTime WallNow() const;
    double MinutesSince(WallTime time) const;
    double PeriodSeconds() const { return MinutesToRecover * 60; }

    int lives = 0;
    WallTime recoveryStartTime;  ///< The next life is counted from here.
    double secondsToNextLife = 0;
    double remainingSecondsWithInfiniteLives = 0;
    WallTime infiniteLivesStartTime;
    int infiniteLivesMinutes = 0;
    bool calculateSteps = false;  ///< The countdown runs.
    bool applicationWasPaused = false;
};

}  // namespace Kestrune::UI
