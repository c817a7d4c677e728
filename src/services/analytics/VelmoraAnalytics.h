/*
 * Declares the static interface through which game code reports missions, levels, purchases,
 * interface actions and ads. Callers pass plain values and optionals, and the implementation turns
 * them into named arguments for one scheduled operation per event. Soft currency and experiment
 * cohorts are different: they schedule nothing, are kept between calls and accompany later events,
 * so they should be set first. Text, optional text, data and rewards are taken by reference and
 * may bind to temporaries, including the defaults, that live only until the call ends.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/AnalyticsData.h"
#include "services/analytics/Product.h"

namespace VelmoraStudios::Suite::Analytics {

// The implementation turns these into text through a table indexed by their number, so order and
// count must match it. Insert a value in the middle and the later ones would be reported under the
// wrong names.
enum class ReceiptStatus { Success, Failure, Unknown, NoValidation, Error };
/// Also carries the ad mediation's error codes unchanged, so a value may have no name.
enum class AdErrorReason { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

/// The publisher's analytics facade. Each event hands its arguments, unchanged, to the publisher's scheduler.
class VelmoraAnalytics {
public:
    // Used only by SetWhitelistPriorityLevel, which ignores it, so the chosen level has no effect
    // on which events are scheduled.
    enum class EventPriorityLevel { P0, P1, P2, P3, P4, P5 };

    using Text = const std::string&;
    using MaybeText = const std::optional<std::string>&;
    using MaybeInt = std::optional<int>;
    using MaybeData = const std::optional<AnalyticsData>&;
    using MaybeReward = const std::optional<Reward>&;

    /// The publisher takes these three and has no use for them.
    static void SetWhitelistPriorityLevel(EventPriorityLevel /*priorityLevel*/) {}
    // Empty body: no country filter is stored or applied to later events.
    static void AddWhitelistCountries(const std::vector<std::string>& /*countries*/) {}
    // Schedules no operation, so calling it leaves no event behind.
    static void GameStart() {}

    /// Goes with every later event, as "currentSoftBalance".
    static void SetSoftCurrency(int softCurrency);
    /// The first cohort of an experiment stays.
    static void AbCohort(Text experimentName, Text experimentCohort, MaybeData additionalData = {});

    // The only mission event without a user score. The attempt has no default, so callers must
    // pass one or an explicit empty optional.
    static void MissionStarted(bool isTutorial, Text missionType, Text missionName, Text missionID,
                               MaybeInt missionAttempt, MaybeData additionalData = {});
    // Takes an optional reward last; to give one, a caller must also pass the additional data,
    // empty if there is none.
    static void MissionCompleted(bool isTutorial, Text missionType, Text missionName, Text missionID, int userScore,
                                 MaybeInt missionAttempt, MaybeData additionalData = {}, MaybeReward reward = {});
    // The last argument is a fail reason where MissionCompleted and MissionStep have a reward.
    static void MissionFailed(bool isTutorial, Text missionType, Text missionName, Text missionID, int userScore,
                              MaybeInt missionAttempt, MaybeData additionalData = {}, MaybeText failReason = {});
    static void MissionStep(bool isTutorial, Text missionType, Text missionName, Text missionID, int userScore,
                            MaybeInt missionAttempt, MaybeData additionalData = {}, MaybeReward reward = {});
    static void MissionAbandoned(bool isTutorial, Text missionType, Text missionName, Text missionID, int userScore,
                                 MaybeInt missionAttempt, MaybeData additionalData = {});
    // Mission name before mission type, while LevelStart takes the type first.
    static void LevelAbandoned(int level, int attemptNum, MaybeInt score, MaybeText levelCollection1,
                               MaybeText levelCollection2, Text missionName, Text missionType,
                               MaybeData additionalData = {});
    // Neither the additional data nor the tutorial flag has a default, so each call has to state
    // both, if only as empty.
    static void LevelStart(int levelNum, MaybeInt attemptNum, MaybeInt score, MaybeText levelCollection1,
                           MaybeText levelCollection2, Text missionType, Text missionName, MaybeData additionalData,
                           std::optional<bool> isTutorial);
    // The form without a mission name; it sends an empty one.
    static void PowerUpUsed(Text missionID, Text missionType, int missionAttempt, Text powerUpName,
                            MaybeData additionalData = {});
    // Additional data has no default here, which keeps the overloads apart: four or five arguments
    // select the short form, six select this one.
    static void PowerUpUsed(Text missionID, Text missionType, int missionAttempt, Text powerUpName, Text missionName,
                            MaybeData additionalData);
    // Spent and received products share a type, so their order is all that tells a cost from a
    // gain.
    static void EconomyEvent(Text purchaseName, const Product& spentProducts, const Product& receivedProducts,
                             Text purchaseLocation, MaybeText productID, MaybeText transactionID,
                             MaybeData additionalData, ReceiptStatus receiptStatus);
    static void UiInteraction(Text uiAction, Text uiName, MaybeText uiLocation = {}, MaybeText uiType = {},
                              MaybeData additionalData = {});

    static void InterstitialLoad(Text placement, Text network, MaybeInt level = {}, MaybeData additionalData = {});
    static void InterstitialStart(Text placement, Text network, MaybeInt level = {}, MaybeData additionalData = {});
    static void InterstitialLoadFail(Text network, AdErrorReason reason, MaybeInt level = {},
                                     MaybeData additionalData = {});
    // Level has no default because the reason follows it; pass an empty optional when the level is
    // unknown.
    static void InterstitialShowFail(Text placement, Text network, MaybeInt level, AdErrorReason reason,
                                     MaybeData additionalData = {});

    static void RewardVideoLoad(Text placement, Text network, MaybeInt level = {}, MaybeData additionalData = {});
    static void RewardVideoStart(Text placement, Text network, MaybeInt level = {}, MaybeData additionalData = {});
    static void RewardVideoEnd(Text placement, Text network, MaybeInt level = {}, MaybeData additionalData = {});
    static void RewardVideoClick(Text placement, Text network, MaybeInt level = {}, MaybeData additionalData = {});
    static void RewardVideoShow(Text placement, Text network, MaybeInt level = {}, MaybeData additionalData = {});
    // Takes the placement after the reason, unlike the rewarded calls that begin with it.
    static void RewardVideoLoadFail(Text network, MaybeInt level, AdErrorReason reason, Text placement,
                                    MaybeData additionalData = {});
    static void RewardVideoShowFail(Text placement, Text network, AdErrorReason reason, MaybeInt level = {},
                                    MaybeData additionalData = {});
    // A reward and a level are optional, so a placement alone is enough; there is no network
    // argument.
    static void RewardVideoCollect(Text placement, MaybeReward reward = {}, MaybeInt level = {},
                                   MaybeData additionalData = {});

    static void BannerLoad(Text placement, Text network, MaybeData additionalData = {});
    static void BannerShow(Text placement, Text network, MaybeData additionalData = {});
    // No placement is taken, whereas BannerShowFail requires one.
    static void BannerLoadFail(Text network, AdErrorReason reason, MaybeData additionalData = {});
    static void BannerShowFail(Text placement, Text network, AdErrorReason reason, MaybeData additionalData = {});
};

}  // namespace VelmoraStudios::Suite::Analytics
