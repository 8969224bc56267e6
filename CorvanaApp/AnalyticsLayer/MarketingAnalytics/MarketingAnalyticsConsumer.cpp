/*
 * Forwards page views, actions and deep links to the platform's marketing analytics service. Pages
 * and actions first pass through the shared CoreVariablesProvider, which adds the core variables
 * and escapes the values; deep links go out untouched.
 */
#include "CorvanaApp/AnalyticsLayer/MarketingAnalytics/MarketingAnalyticsConsumer.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/VeltroAnalyticsManager.hpp"
#include "Platform/System/MarketingAnalytics.hpp"
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {

MarketingAnalyticsConsumer::MarketingAnalyticsConsumer() {
    if (!VeltroAnalyticsManager::shouldSendAnalyticsId()) {
        return;
    }
    auto& service = platform::MarketingAnalytics::shared();
    // The id and the platform are read when the service runs the callback, not when it is handed
    // over. The platform comes from a temporary provider, so the shared one need not be filled
    // yet.
    service.start([&service] {
        service.lifecycleStart(
            {{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_ANALYTICSID), VeltroCommonUtils::getAnalyticsId()},
             {std::string(AnalyticsConstants::CoreVariables::APP_PLATFORM), VeltroCoreVariablesProvider().getAppPlatform()}});
    });
}

void MarketingAnalyticsConsumer::trackAction(const std::string& actionName, const AnalyticsDictionary& actionData) {
    platform::MarketingAnalytics::shared().trackAction(
        actionName, CoreVariablesProvider::sharedInstance().getCoreDataVariables(actionData));
}

void MarketingAnalyticsConsumer::trackMessage(const std::string&, int, const std::optional<AnalyticsDictionary>&) {}

void MarketingAnalyticsConsumer::trackPage(const std::string& pageName, const AnalyticsDictionary& pageData) {
    platform::MarketingAnalytics::shared().trackState(
        pageName, CoreVariablesProvider::sharedInstance().getCoreDataVariables(pageData));
}

void MarketingAnalyticsConsumer::trackDeepLink(const std::string& deepLinkURL) {
    // Parsing serves only as a check; the original text is what gets sent.
    if (!deepLinkURL.empty() && URLComponents::parse(deepLinkURL)) {
        platform::MarketingAnalytics::shared().trackDeepLink(deepLinkURL);
    }
}

} // namespace veltro
