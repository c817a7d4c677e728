#pragma once

#include <filesystem>

#include "services/ads/VelmoraAds.h"

/// Reads the ad unit ids into `AdSettings` and the attribution token into `SDKManager`, and returns the publisher's
/// share of the file. Throws an error that names the file and what is wrong with it.
VelmoraAdsSettings LoadServiceSettings(const std::filesystem::path& resource);
