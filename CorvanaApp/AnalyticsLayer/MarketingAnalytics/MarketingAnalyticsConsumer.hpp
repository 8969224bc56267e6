#pragma once

#include <optional>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConsumer.hpp"

namespace veltro {

// Hands every event to the marketing-analytics service with the run's core
// variables merged in and every value escaped; the name itself goes as it is.
class MarketingAnalyticsConsumer : public AnalyticsConsumer {
public:
    // When the analytics id may be sent, starts the service's lifecycle
    // tracking once more with the id and the platform.
    MarketingAnalyticsConsumer();
    void trackAction(const std::string& actionName, const AnalyticsDictionary& actionData) override;
    void trackMessage(const std::string& messageName, int messageCode,
                      const std::optional<AnalyticsDictionary>& messageData);
    void trackPage(const std::string& pageName, const AnalyticsDictionary& pageData) override;
    // Only a text that is a URL is reported.
    void trackDeepLink(const std::string& deepLinkURL) override;
};

} // namespace veltro
