#pragma once

#include <vector>

#include "core/AudioManager.h"

/// Every sound and tune that the game plays by name, with its place in the mix.
std::vector<Kestrune::Core::AudioManager::AudioClipData> ClipTable();
