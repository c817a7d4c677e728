/*
 * Writes attribution calls to the service log, all under one destination. Start logs the
 * configuration it is given, while AddTracker puts a component on a host that logs each change of
 * the pause state. The two paths share nothing but the destination name.
 */
#include "platform/services/LocalAttribution.h"

#include "engine/scene/SceneObject.h"
#include "platform/services/ServiceLog.h"

namespace {

constexpr const char* c_Destination = "attribution";

class Tracker final : public Component {
public:
    void OnPauseChanged(bool isPaused) override {
        ServiceLog::Append(GetWorld(), c_Destination, isPaused ? "Pause" : "Resume");
    }
};

}  // namespace

void LocalAttribution::AddTracker(SceneObject& host) { host.Add<Tracker>(); }

void LocalAttribution::Start(const AttributionConfiguration& configuration) {
    // The enum's number is the index here and in the next array, so both must keep their enum's
    // order: an environment numbered 1 is logged as "production".
    constexpr const char* c_Environments[] = {"sandbox", "production"};
    constexpr const char* c_LogLevels[] = {"info", "warning", "error"};
    ServiceLog::Append(GetWorld(), c_Destination, "Start",
                       AnalyticsData{{"appToken", configuration.appToken},
                                     {"environment", c_Environments[static_cast<int>(configuration.environment)]},
                                     {"logLevel", c_LogLevels[static_cast<int>(configuration.logLevel)]},
                                     {"sendsInBackground", configuration.sendsInBackground}});
}
