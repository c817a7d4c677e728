/*
 * Packs each analytics call into named arguments and hands them to the publisher's scheduler under
 * an operation name. Small helpers convert products, rewards and enums into analytics values and
 * build the argument lists that several events share. Two pieces of state outlive a call, the
 * global parameters and the experiment cohorts, and both go along with each scheduled operation.
 * They therefore have to be set before the events that should carry them.
 */
#include "services/analytics/VelmoraAnalytics.h"

#include "engine/services/Publisher.h"

namespace VelmoraStudios::Suite::Analytics {
namespace {

// Filled by SetSoftCurrency and read by Schedule; no event method touches it directly.
WorldLocal<AnalyticsData> s_GlobalParameters;
// Keyed by experiment name; each value is a list with the cohort first and, if given, its
// additional data second.
WorldLocal<AnalyticsData> s_Cohorts;

// The single way out to the publisher. The braces fill the scheduled entry by position: operation,
// arguments, global parameters, cohorts. The first two are taken by value so that they can be
// moved on, while the shared state is read at the time of the call, so a balance set afterwards is
// not in what is passed here.
void Schedule(std::string operation, AnalyticsData arguments) {
    Publisher::Get().Schedule({std::move(operation), std::move(arguments), *s_GlobalParameters, *s_Cohorts});
}

// Builds a nested value whose three keys are present even when the product is empty. A product
// with no items, no real currency and one virtual currency of 50 gives an empty "items" list, a
// default "realCurrency" value and a "virtualCurrencies" list with one entry whose
// "virtualCurrencyAmount" is 50.
AnalyticsValue ToValue(const Product& product) {
    AnalyticsValue::List items;
    for (const Item& item : product.items) {
        items.push_back(
            AnalyticsData{{"itemAmount", item.itemAmount}, {"itemName", item.itemName}, {"itemType", item.itemType}});
    }
    // Stays a default value when the product has no real currency, so the key below is still
    // written.
    AnalyticsValue money;
    if (const auto& real = product.realCurrency) {
        money = AnalyticsData{{"realCurrencyAmount", real->realCurrencyAmount},
                              {"realCurrencyType", real->realCurrencyType}};
    }
    AnalyticsValue::List currencies;
    for (const VirtualCurrency& currency : product.virtualCurrencies) {
        currencies.push_back(AnalyticsData{{"virtualCurrencyAmount", currency.virtualCurrencyAmount},
                                           {"virtualCurrencyName", currency.virtualCurrencyName},
                                           {"virtualCurrencyType", currency.virtualCurrencyType}});
    }
    return AnalyticsData{{"items", items}, {"realCurrency", money}, {"virtualCurrencies", currencies}};
}

// An absent reward becomes a default value instead of a map, which lets callers add the "reward"
// key without testing first. Of a present reward, only rewardProducts is read.
AnalyticsValue ToValue(const std::optional<Reward>& reward) {
    if (!reward) return {};
    return AnalyticsData{{"rewardProducts", ToValue(reward->rewardProducts)}};
}

AnalyticsValue ToValue(ReceiptStatus status) {
    // Indexed by the enumerator's number, so the names must keep the order of ReceiptStatus:
    // NoValidation is 3 and picks the fourth entry. A new enumerator needs a name at the same
    // position, and the value passed in must be one of the declared ones, as the index is not
    // checked.
    constexpr const char* c_Names[] = {"Success", "Failure", "Unknown", "NoValidation", "Error"};
    return c_Names[static_cast<int>(status)];
}

// Sent as a number, unlike the receipt status, because mediation codes may have no enumerator and
// so no name to look up. NoFill goes out as 3, and a code of -5 would go out as -5.
AnalyticsValue ToValue(AdErrorReason reason) { return static_cast<int>(reason); }

/// The arguments that every operation on a running mission begins with.
AnalyticsData MissionArguments(bool isTutorial, const std::string& type, const std::string& name, const std::string& id,
                               int userScore, std::optional<int> attempt, const AnalyticsValue& additionalData) {
    // An attempt or additional data without a value still gets its key. MissionStarted cannot use
    // this list because it has no user score.
    return {{"isTutorial", isTutorial},
            {"missionType", type},
            {"missionName", name},
            {"missionID", id},
            {"userScore", userScore},
            {"missionAttempt", attempt},
            {"additionalData", additionalData}};
}

// Adds one more argument to a shared list. The list is taken by value, so a temporary from
// MissionArguments is moved in, extended and moved out again, and no caller's data changes.
AnalyticsData With(AnalyticsData arguments, std::string name, AnalyticsValue value) {
    arguments.Set(std::move(name), std::move(value));
    return arguments;
}

// Shared by the interstitial and rewarded events that know both placement and network and have no
// error to report. Failure events and banners build their own lists, since their keys differ.
AnalyticsData AdArguments(const std::string& placement, const std::string& network, std::optional<int> level,
                          const AnalyticsValue& additionalData) {
    return {{"placement", placement}, {"network", network}, {"level", level}, {"additionalData", additionalData}};
}

}  // namespace

// Schedules nothing by itself; the balance travels with the operations scheduled after it. Call it
// before the event that should show the new balance.
void VelmoraAnalytics::SetSoftCurrency(int softCurrency) {
    s_GlobalParameters->Set("currentSoftBalance", softCurrency);
}

void VelmoraAnalytics::AbCohort(Text experimentName, Text experimentCohort, MaybeData additionalData) {
    // Keeps a player's first assignment: after a call with "A" for an experiment, a call with "B"
    // for the same name returns here, and its additional data is dropped too.
    if (s_Cohorts->Contains(experimentName)) return;
    // The list has one entry without additional data and two with it, so a reader can rely on the
    // cohort being at index 0.
    AnalyticsValue::List cohort{experimentCohort};
    if (additionalData) cohort.push_back(*additionalData);
    s_Cohorts->Set(experimentName, cohort);
}

// Writes its own list instead of using MissionArguments, which would demand a user score that a
// mission does not have at its start.
void VelmoraAnalytics::MissionStarted(bool isTutorial, Text missionType, Text missionName, Text missionID,
                                      MaybeInt missionAttempt, MaybeData additionalData) {
    Schedule("MissionStarted", {{"isTutorial", isTutorial},
                                {"missionType", missionType},
                                {"missionName", missionName},
                                {"missionID", missionID},
                                {"missionAttempt", missionAttempt},
                                {"additionalData", additionalData}});
}

// The "reward" key is added even when no reward is given; ToValue then supplies a default value.
// The other arguments are the ones shared with the failed, step and abandoned events.
void VelmoraAnalytics::MissionCompleted(bool isTutorial, Text missionType, Text missionName, Text missionID,
                                        int userScore, MaybeInt missionAttempt, MaybeData additionalData,
                                        MaybeReward reward) {
    Schedule("MissionCompleted", With(MissionArguments(isTutorial, missionType, missionName, missionID, userScore,
                                                       missionAttempt, additionalData),
                                      "reward", ToValue(reward)));
}

// Differs from MissionCompleted in its last argument: an optional fail reason takes the place of
// the reward and needs no ToValue conversion.
void VelmoraAnalytics::MissionFailed(bool isTutorial, Text missionType, Text missionName, Text missionID, int userScore,
                                     MaybeInt missionAttempt, MaybeData additionalData, MaybeText failReason) {
    Schedule("MissionFailed", With(MissionArguments(isTutorial, missionType, missionName, missionID, userScore,
                                                    missionAttempt, additionalData),
                                   "failReason", failReason));
}

// Sends the same keys as MissionCompleted, so only the operation name tells a step from a
// completion.
void VelmoraAnalytics::MissionStep(bool isTutorial, Text missionType, Text missionName, Text missionID, int userScore,
                                   MaybeInt missionAttempt, MaybeData additionalData, MaybeReward reward) {
    Schedule("MissionStep", With(MissionArguments(isTutorial, missionType, missionName, missionID, userScore,
                                                  missionAttempt, additionalData),
                                 "reward", ToValue(reward)));
}

// Sends the shared mission arguments alone, with neither a reward nor a fail reason.
void VelmoraAnalytics::MissionAbandoned(bool isTutorial, Text missionType, Text missionName, Text missionID,
                                        int userScore, MaybeInt missionAttempt, MaybeData additionalData) {
    Schedule("MissionAbandoned", MissionArguments(isTutorial, missionType, missionName, missionID, userScore,
                                                  missionAttempt, additionalData));
}

// Takes the mission name before the mission type, the reverse of LevelStart. Both are strings, so
// swapped arguments compile and end up under the wrong keys. The level goes out as "level" here
// but as "levelNum" in LevelStart.
void VelmoraAnalytics::LevelAbandoned(int level, int attemptNum, MaybeInt score, MaybeText levelCollection1,
                                      MaybeText levelCollection2, Text missionName, Text missionType,
                                      MaybeData additionalData) {
    Schedule("LevelAbandoned", {{"level", level},
                                {"attemptNum", attemptNum},
                                {"score", score},
                                {"levelCollection1", levelCollection1},
                                {"levelCollection2", levelCollection2},
                                {"missionName", missionName},
                                {"missionType", missionType},
                                {"additionalData", additionalData}});
}

// The attempt is optional here, while LevelAbandoned requires one. The tutorial flag is optional
// too, and its key is written even when it is empty.
void VelmoraAnalytics::LevelStart(int levelNum, MaybeInt attemptNum, MaybeInt score, MaybeText levelCollection1,
                                  MaybeText levelCollection2, Text missionType, Text missionName,
                                  MaybeData additionalData, std::optional<bool> isTutorial) {
    Schedule("LevelStart", {{"levelNum", levelNum},
                            {"attemptNum", attemptNum},
                            {"score", score},
                            {"levelCollection1", levelCollection1},
                            {"levelCollection2", levelCollection2},
                            {"missionType", missionType},
                            {"missionName", missionName},
                            {"additionalData", additionalData},
                            {"isTutorial", isTutorial}});
}

void VelmoraAnalytics::PowerUpUsed(Text missionID, Text missionType, int missionAttempt, Text powerUpName,
                                   MaybeData additionalData) {
    // The empty mission name makes this a six-argument call, which only the other overload
    // accepts, so the method does not call itself. Both forms thus send the same keys, with
    // "missionName" empty for the short one.
    PowerUpUsed(missionID, missionType, missionAttempt, powerUpName, "", additionalData);
}

void VelmoraAnalytics::PowerUpUsed(Text missionID, Text missionType, int missionAttempt, Text powerUpName,
                                   Text missionName, MaybeData additionalData) {
    Schedule("PowerUpUsed", {{"missionID", missionID},
                             {"missionType", missionType},
                             {"missionAttempt", missionAttempt},
                             {"powerUpName", powerUpName},
                             {"missionName", missionName},
                             {"additionalData", additionalData}});
}

// Both products are expanded into nested values by ToValue, so spent and received have the same
// shape. The receipt status goes out as its name, for example "Success", not as a number.
void VelmoraAnalytics::EconomyEvent(Text purchaseName, const Product& spentProducts, const Product& receivedProducts,
                                    Text purchaseLocation, MaybeText productID, MaybeText transactionID,
                                    MaybeData additionalData, ReceiptStatus receiptStatus) {
    Schedule("EconomyEvent", {{"purchaseName", purchaseName},
                              {"spentProducts", ToValue(spentProducts)},
                              {"receivedProducts", ToValue(receivedProducts)},
                              {"purchaseLocation", purchaseLocation},
                              {"productID", productID},
                              {"transactionID", transactionID},
                              {"additionalData", additionalData},
                              {"receiptStatus", ToValue(receiptStatus)}});
}

// The action comes before the name; both are strings, so a swap would compile unnoticed.
void VelmoraAnalytics::UiInteraction(Text uiAction, Text uiName, MaybeText uiLocation, MaybeText uiType,
                                     MaybeData additionalData) {
    Schedule("UiInteraction", {{"uiAction", uiAction},
                               {"uiName", uiName},
                               {"uiLocation", uiLocation},
                               {"uiType", uiType},
                               {"additionalData", additionalData}});
}

void VelmoraAnalytics::InterstitialLoad(Text placement, Text network, MaybeInt level, MaybeData additionalData) {
    Schedule("InterstitialLoad", AdArguments(placement, network, level, additionalData));
}

void VelmoraAnalytics::InterstitialStart(Text placement, Text network, MaybeInt level, MaybeData additionalData) {
    Schedule("InterstitialStart", AdArguments(placement, network, level, additionalData));
}

// Has no placement parameter, so it cannot use AdArguments.
void VelmoraAnalytics::InterstitialLoadFail(Text network, AdErrorReason reason, MaybeInt level,
                                            MaybeData additionalData) {
    Schedule("InterstitialLoadFail",
             {{"network", network}, {"reason", ToValue(reason)}, {"level", level}, {"additionalData", additionalData}});
}

// The level stands before the reason, while RewardVideoShowFail has them the other way round. A
// scoped enum does not convert to an optional int, so mixing up a real level and a reason fails to
// compile.
void VelmoraAnalytics::InterstitialShowFail(Text placement, Text network, MaybeInt level, AdErrorReason reason,
                                            MaybeData additionalData) {
    Schedule("InterstitialShowFail", {{"placement", placement},
                                      {"network", network},
                                      {"level", level},
                                      {"reason", ToValue(reason)},
                                      {"additionalData", additionalData}});
}

void VelmoraAnalytics::RewardVideoLoad(Text placement, Text network, MaybeInt level, MaybeData additionalData) {
    Schedule("RewardVideoLoad", AdArguments(placement, network, level, additionalData));
}

void VelmoraAnalytics::RewardVideoStart(Text placement, Text network, MaybeInt level, MaybeData additionalData) {
    Schedule("RewardVideoStart", AdArguments(placement, network, level, additionalData));
}

void VelmoraAnalytics::RewardVideoEnd(Text placement, Text network, MaybeInt level, MaybeData additionalData) {
    Schedule("RewardVideoEnd", AdArguments(placement, network, level, additionalData));
}

void VelmoraAnalytics::RewardVideoClick(Text placement, Text network, MaybeInt level, MaybeData additionalData) {
    Schedule("RewardVideoClick", AdArguments(placement, network, level, additionalData));
}

void VelmoraAnalytics::RewardVideoShow(Text placement, Text network, MaybeInt level, MaybeData additionalData) {
    Schedule("RewardVideoShow", AdArguments(placement, network, level, additionalData));
}

// Network comes first and placement fourth, unlike the other rewarded events. Both are strings, so
// following the usual order compiles only to swap the two values.
void VelmoraAnalytics::RewardVideoLoadFail(Text network, MaybeInt level, AdErrorReason reason, Text placement,
                                           MaybeData additionalData) {
    Schedule("RewardVideoLoadFail", {{"network", network},
                                     {"level", level},
                                     {"reason", ToValue(reason)},
                                     {"placement", placement},
                                     {"additionalData", additionalData}});
}

void VelmoraAnalytics::RewardVideoShowFail(Text placement, Text network, AdErrorReason reason, MaybeInt level,
                                           MaybeData additionalData) {
    Schedule("RewardVideoShowFail", {{"placement", placement},
                                     {"network", network},
                                     {"reason", ToValue(reason)},
                                     {"level", level},
                                     {"additionalData", additionalData}});
}

// Has no network parameter, so it builds its own list. A call with a placement alone still sends
// "reward", holding the default value from ToValue.
void VelmoraAnalytics::RewardVideoCollect(Text placement, MaybeReward reward, MaybeInt level,
                                          MaybeData additionalData) {
    Schedule(
        "RewardVideoCollect",
        {{"placement", placement}, {"reward", ToValue(reward)}, {"level", level}, {"additionalData", additionalData}});
}

// Banner events have no level, which is why they do not go through AdArguments.
void VelmoraAnalytics::BannerLoad(Text placement, Text network, MaybeData additionalData) {
    Schedule("BannerLoad", {{"placement", placement}, {"network", network}, {"additionalData", additionalData}});
}

void VelmoraAnalytics::BannerShow(Text placement, Text network, MaybeData additionalData) {
    Schedule("BannerShow", {{"placement", placement}, {"network", network}, {"additionalData", additionalData}});
}

// Carries neither placement nor level, the smallest argument list of the ad events.
void VelmoraAnalytics::BannerLoadFail(Text network, AdErrorReason reason, MaybeData additionalData) {
    Schedule("BannerLoadFail", {{"network", network}, {"reason", ToValue(reason)}, {"additionalData", additionalData}});
}

void VelmoraAnalytics::BannerShowFail(Text placement, Text network, AdErrorReason reason, MaybeData additionalData) {
    Schedule("BannerShowFail", {{"placement", placement},
                                {"network", network},
                                {"reason", ToValue(reason)},
                                {"additionalData", additionalData}});
}

}  // namespace VelmoraStudios::Suite::Analytics
