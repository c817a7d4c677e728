#include "scenes/Sounds.h"

namespace {

using Row = Kestrune::Core::AudioManager::AudioClipData;

Row Effect(const char* name, float volume) { return {.Name = name, .Clip = AudioClip(name), .Volume = volume}; }

Row Tune(const char* name, float volume) {
    return {.Name = name, .Clip = AudioClip(name), .isMusic = true, .Volume = volume};
}

}  // namespace

// The balance is made here, not in the scores. The more often a sound is heard, the softer it is.
std::vector<Row> ClipTable() {
    return {
        Tune("MainMusic", 0.26f),
        Tune("Music", 0.25f),

        // The interface.
        Effect("Win", 0.9f),
        Effect("Fail", 0.8f),
        Effect("Sell", 0.55f),
        Effect("Coin1", 0.35f),
        Effect("Coin2", 0.35f),
        Effect("Coin3", 0.35f),
        Effect("CashButton", 0.6f),
        Effect("ButtonTap", 0.7f),

        // The harbour.
        Effect("BoardPassengers", 0.55f),
        Effect("VehicleMove", 0.75f),
        Effect("VehicleMove1", 0.4f),
        Effect("VehicleMove2", 0.4f),
        Effect("VehicleMove3", 0.4f),
        Effect("VehicleMove4", 0.4f),
        Effect("VehicleStop", 0.6f),
        Effect("Honk", 0.45f),
        Effect("WaterSplash", 0.6f),
        Effect("ClothOpen", 0.42f),
        Effect("Heli", 0.85f),
        Effect("Rocket", 0.5f),
        Effect("BoxBreak1", 0.75f),
        Effect("BoxBreak2", 0.75f),
        Effect("BoxBreak3", 0.75f),
        Effect("Crash", 0.8f),

        // The shooting stall.
        Effect("Shoot", 0.55f),
    };
}
