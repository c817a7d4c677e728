// Loading and saving.

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "screens/lives/LivesManager.h"
#include "screens/lives/TickText.h"

namespace Kestrune::UI {

void LivesManager::retrievePreferences() {
    const Preferences& stored = GetWorld().GetPreferences();
    MaxLives = stored.GetInt(MAX_LIVES_SAVEKEY, DefaultMaxLives);

    EndInfiniteLives();
    const auto windowStart = ParseTickText(stored.GetString(INFINITE_LIVES_TIME_SAVEKEY));
    if (windowStart && stored.HasKey(INFINITE_LIVES_MINUTES_SAVEKEY)) {
        infiniteLivesStartTime = *windowStart;
        infiniteLivesMinutes = stored.GetInt(INFINITE_LIVES_MINUTES_SAVEKEY);
    }

    const auto recoveryStart = ParseTickText(stored.GetString(RECOVERY_TIME_SAVEKEY));
    const bool hasLives = recoveryStart && stored.HasKey(LIVES_SAVEKEY);
    lives = hasLives ? stored.GetInt(LIVES_SAVEKEY, MaxLives) : MaxLives;
    recoveryStartTime = hasLives ? *recoveryStart : WallNow();
    if (lives > MaxLives) FillLives();
}

void LivesManager::savePreferences() {
    Preferences& stored = GetWorld().GetPreferences();
    stored.SetInt(MAX_LIVES_SAVEKEY, MaxLives);
    stored.SetInt(LIVES_SAVEKEY, lives);
    stored.SetString(RECOVERY_TIME_SAVEKEY, ToTickText(recoveryStartTime));
    stored.SetString(INFINITE_LIVES_TIME_SAVEKEY, ToTickText(infiniteLivesStartTime));
    stored.SetInt(INFINITE_LIVES_MINUTES_SAVEKEY, infiniteLivesMinutes);
    try {
        stored.Save();
    } catch (const std::exception& failure) {
        Log::Error("Could not save LivesManager preferences: {}", failure.what());
    }
}

void LivesManager::ResetPreferences() {
    for (const char* key : {MAX_LIVES_SAVEKEY, RECOVERY_TIME_SAVEKEY, LIVES_SAVEKEY, INFINITE_LIVES_TIME_SAVEKEY,
                            INFINITE_LIVES_MINUTES_SAVEKEY}) {
        GetWorld().GetPreferences().DeleteKey(key);
    }
    retrievePreferences();
}

}  // namespace Kestrune::UI
