#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConsumer.hpp"

namespace veltro {

// The hub between the code that reports analytics and the services that
// receive it: starts the marketing-analytics service at each launch report,
// hands every event to each registered consumer in order, builds the
// self-service page events, and records click reports. Used on the main thread.
//
// It adopts no separate `Analytics` interface (add a consumer, track a page,
// track an action): nothing here reaches the hub through such an interface
// or stands in for it, and in this namespace the name `Analytics` is the
// screens' short name for AnalyticsConstants, so an interface of that name
// would make every one of those names ambiguous.
class AnalyticsDataManager {
public:
    // Made on first use, which fixes the run's core variables.
    static AnalyticsDataManager& sharedInstance();

    bool loggingEnabled = false;

    // Configures and starts the service for the build kind and registers the
    // marketing consumer. Called at every launch report: the list keeps one
    // marketing consumer however often it is called (the reset flag empties
    // the list first).
    void initializeAnalytics(const std::string& appGroup, bool resetConsumerList = false);
    void addConsumer(std::shared_ptr<AnalyticsConsumer> consumer);
    void trackAction(const std::string& actionName, const AnalyticsDictionary& actionData);
    void trackPage(const std::string& pageName, const AnalyticsDictionary& pageData);
    void trackProfile(const std::string& pageName, const std::string& serviceType, bool isInitiation = false,
                      bool isComplete = false);
    // A self-service page event under the page name as given.
    void trackApp(const std::string& pageName, const std::string& subsection, const std::string& serviceType,
                  bool isInitiation = false, bool isComplete = false);
    void trackDeepLink(const std::string& deepLinkURL);
    // A click report (a random id from 10000 to 18998 when none is given) to
    // the click-report channel.
    void trackZOP(std::optional<std::string> id = std::nullopt, std::optional<std::string> target = std::nullopt,
                  const std::string& action = "click", const std::string& reportType = "app");
    // Hands the signed-in user's secured subscriber id to the service.
    void syncVisitorIdentifier();
    // The link with the service's visitor identifiers appended to its query,
    // for https pages of the carrier's web domains only; the link as given for
    // any other link and when the service gives none at once.
    std::string getAnalyticsURL(const std::string& url);
    // Hands the identifier to the service. No road of the application calls
    // it: the device's advertising identifier goes with every event among the
    // run's core variables, while tracking is allowed.
    void setAdvertisingIdentifier(const std::string& identifier);

    std::size_t consumerCount() const { return consumerList_.size(); }

private:
    AnalyticsDataManager();
    // The registered consumers, with the trailing underscore of every
    // private field here.
    std::vector<std::shared_ptr<AnalyticsConsumer>> consumerList_;
};

} // namespace veltro
