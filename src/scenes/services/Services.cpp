/*
 * Builds the services in one template: the local providers go on a child object and the managers
 * on the root. The settings are read before the template is built and the publisher starts after
 * it, then the two managers a game needs are looked up and returned.
 */
#include "scenes/services/Services.h"

#include "engine/ui/Button.h"
#include "platform/services/HouseCard.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/services/LocalAnalyticsSdk.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalPublisher.h"
#include "platform/services/LocalSocial.h"
#include "platform/services/LocalStoreReview.h"
#include "scenes/services/ServiceScreens.h"
#include "services/ReviewPromt.h"
#include "services/SDKManager.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSettings.h"
#include "services/analytics/SDKEventManager.h"

using namespace Kestrune::Core;

namespace {

void AddLocalProviders(SceneObject& providers, AdMode adMode) {
    auto& ads = providers.Add<LocalAdMediation>();
    ads.m_Mode = adMode;
    ads.m_Card = AddHouseCard(providers);
    ads.m_Banner = AddBanner(providers);

    providers.Add<LocalAnalyticsSdk>();
    providers.Add<LocalPublisher>();
    providers.Add<LocalAttribution>();
    providers.Add<LocalSocial>();
    providers.Add<LocalStoreReview>();
}

void AddManagers(SceneObject& root) {
    auto& adManager = root.Add<AdManager>();
    adManager.m_AdSettings = root.Add<AdSettings>();
    // The ad break's screen becomes a child of the manager's object, so the manager has to exist
    // by now.
    AddAdBreak(adManager);

    auto& sdkManager = root.Add<SDKManager>();
    sdkManager.m_SDKEventManager = root.Add<SDKEventManager>();
    sdkManager.m_AdManager = adManager;

    root.Add<ReviewPromt>();
}

}  // namespace

Services AddServices(SceneObject& parent, AdMode adMode) {
    // Read first, so that a missing or malformed file throws before anything is added to the
    // scene.
    const VelmoraAdsSettings publisherSettings = LoadServiceSettings("services.json");
    const SceneObject& services = parent.AddChild(Template("Services", [adMode](SceneObject& root) {
        AddLocalProviders(root.AddChild("Providers"), adMode);
        AddManagers(root);
    }));
    VelmoraAds::Start(publisherSettings);
    // Both are looked up by type on the root, so they have to stay there and not move to a child.
    return {services.Get<SDKManager>(), services.Get<SDKEventManager>()};
}
