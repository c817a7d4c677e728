/*
 * Parses the service settings and spreads them over three places: the id strings in `AdSettings`,
 * the attribution token in `SDKManager`, and a returned struct for the publisher's ads. A table
 * pairs the keys under "adUnits" with the strings they fill, so one loop reads all the ids. Those
 * strings are static, so this has to run before code asks for an ad unit.
 */
#include "services/ServiceSettings.h"

#include <stdexcept>
#include <utility>

#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "services/SDKManager.h"
#include "services/ads/AdSettings.h"

namespace {

using Kestrune::Core::AdSettings;
using Kestrune::Core::SDKManager;

// A new id needs a row here and its key in the resource, because a missing key makes the whole
// load throw.
constexpr std::pair<const char*, std::string*> c_AdUnits[] = {
    {"rewardedAdUnitIdAndroid", &AdSettings::rewardedAdUnitIdAndroid},
    {"rewardedAdUnitIdIos", &AdSettings::rewardedAdUnitIdIos},
    {"interstitialAdUnitIdAndroid", &AdSettings::interstitialAdUnitIdAndroid},
    {"interstitialAdUnitIdIos", &AdSettings::interstitialAdUnitIdIos},
    {"bannerAdUnitIdAndroid", &AdSettings::bannerAdUnitIdAndroid},
    {"bannerAdUnitIdIos", &AdSettings::bannerAdUnitIdIos},
    {"crossPromoAdUnitIdAndroid", &AdSettings::crossPromoAdUnitIdAndroid},
    {"crossPromoAdUnitIdIos", &AdSettings::crossPromoAdUnitIdIos},
    {"m_SecondNetworkAppId_Android", &AdSettings::m_SecondNetworkAppId_Android},
    {"m_BannerUUID_Android", &AdSettings::m_BannerUUID_Android},
    {"m_InterUUID_Android", &AdSettings::m_InterUUID_Android},
    {"m_RewardedUUID_Android", &AdSettings::m_RewardedUUID_Android},
    {"m_SecondNetworkAppId_iOS", &AdSettings::m_SecondNetworkAppId_iOS},
    {"m_BannerUUID_iOS", &AdSettings::m_BannerUUID_iOS},
    {"m_InterUUID_iOS", &AdSettings::m_InterUUID_iOS},
    {"m_RewardedUUID_iOS", &AdSettings::m_RewardedUUID_iOS},
};

}  // namespace

VelmoraAdsSettings LoadServiceSettings(const std::filesystem::path& resource) {
    // Outside the `try`, so an error from the read itself passes on unchanged, without the path in
    // front.
    const std::string text = Resources::Read(resource);
    try {
        const Json settings = ParseJsonObject(text);
        // Each id is written as soon as it is read, so a failure halfway leaves the earlier ones
        // replaced. The returned struct copies the rewarded id that this loop fills, so the loop
        // has to come first.
        for (const auto& [key, id] : c_AdUnits) settings.at("adUnits").at(key).get_to(*id);
        settings.at("attribution").at("appToken").get_to(SDKManager::s_AttributionAppToken);
        const Json& publisher = settings.at("publisher");
        return {.isEnabled = publisher.at("adsEnabled").get<bool>(),
                .rewardedAdUnitId = AdSettings::rewardedAdUnitIdAndroid,
                .reportsRewardVideoShow = publisher.at("reportsRewardVideoShow").get<bool>(),
                .reportsRewardVideoCollect = publisher.at("reportsRewardVideoCollect").get<bool>()};
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", Resources::PathOf(resource).string(), failure.what()));
    }
}
