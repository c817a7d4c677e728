// Loading and saving.

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "screens/lives/LivesManager.h"
#include "screens/lives/TickText.h"

namespace Kestrune::UI {

void LivesManager::retrievePreferences() {
    const Preferences& stored = GetWorld().GetPreferences();
    // What is stored but can't be used is replaced, and the file is kept as it was.
    const auto usable = [&](const char* key, bool isUsable) {
        if (!isUsable && stored.HasKey(key)) stored.NoteReplaced(key);
        return isUsable;
    };
    // A count that can't be right is no better than none: below 1 life, or at a negative one, the game could not be
    // started for hours, or ever.
    MaxLives = stored.GetInt(MAX_LIVES_SAVEKEY, DefaultMaxLives);
    if (!usable(MAX_LIVES_SAVEKEY, MaxLives >= 1)) MaxLives = DefaultMaxLives;

    EndInfiniteLives();
    const auto windowStart = ParseTickText(stored.GetString(INFINITE_LIVES_TIME_SAVEKEY));
    if (usable(INFINITE_LIVES_TIME_SAVEKEY, windowStart.has_value()) && stored.HasKey(INFINITE_LIVES_MINUTES_SAVEKEY)) {
        infiniteLivesStartTime = *windowStart;
        infiniteLivesMinutes = stored.GetInt(INFINITE_LIVES_MINUTES_SAVEKEY);
    }

    const auto recoveryStart = ParseTickText(stored.GetString(RECOVERY_TIME_SAVEKEY));
    const int storedLives = stored.GetInt(LIVES_SAVEKEY, -1);
    const bool hasRecoveryStart = usable(RECOVERY_TIME_SAVEKEY, recoveryStart.has_value());
    const bool hasLives = usable(LIVES_SAVEKEY, storedLives >= 0) && hasRecoveryStart;
    lives = hasLives ? storedLives : MaxLives;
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
