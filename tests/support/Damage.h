#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Random.h"

/// `text` as a bad disk or a careless hand might leave it: cut short, with bytes changed or missing, or with a value
/// swapped for one that doesn't belong there.
std::string Mutated(std::string text, Random& random);

/// Writes a file plainly, without the flushes that make a durable write slow.
void PutFile(const std::filesystem::path& file, std::string_view content);
