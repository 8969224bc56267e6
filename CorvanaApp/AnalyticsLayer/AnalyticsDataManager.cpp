/*
 * Fans analytics events out to a list of consumers and talks directly to the marketing service for
 * setup, visitor identity and link decoration. Page, action and deep-link calls go straight to the
 * consumers in list order, while self-service page events are first built as a dictionary and then
 * sent down the same page path. Click reports bypass the consumers and go to their own reporting
 * channel. Until a consumer is registered, by initializeAnalytics or addConsumer, tracked events
 * reach nobody and are not kept for later.
 */
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"

#include <random>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/MarketingAnalytics/MarketingAnalyticsConsumer.hpp"
#include "CorvanaApp/AnalyticsLayer/VeltroAnalyticsManager.hpp"
#include "CorvanaApp/AnalyticsLayer/ZOP/ZOPAnalytics.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CookieUtils.hpp"
#include "Platform/System/MarketingAnalytics.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {
namespace {

using Keys = AnalyticsConstants::KeyDefinitions;
using Context = AnalyticsConstants::ContextVariables;

// Renders the dictionary for the debug log, so {a: 1, b: 2} becomes ["a": "1", "b": "2"]. Keys and
// values are not escaped, so the text is for reading, not parsing.
std::string printed(const AnalyticsDictionary& dictionary) {
    std::string text = "[";
    for (const auto& [key, value] : dictionary) {
        // Only the opening bracket is present before the first entry, so a size above 1 means an
        // entry precedes this one and a comma is needed.
        text += (text.size() > 1 ? ", \"" : "\"") + key + "\": \"" + value + "\"";
    }
    return text + "]";
}

} // namespace

AnalyticsDataManager& AnalyticsDataManager::sharedInstance() {
    // The language guarantees that this local static is built once even if threads race here; the
    // members themselves take no lock.
    static AnalyticsDataManager manager;
    return manager;
}

AnalyticsDataManager::AnalyticsDataManager() {
    auto& provider = CoreVariablesProvider::sharedInstance();
    provider.initialize();
    provider.initializeConstantCoreVariables();
}

void AnalyticsDataManager::initializeAnalytics(const std::string& appGroup, bool resetConsumerList) {
    // Clearing has to come before the search at the end, which then finds no marketing consumer
    // and adds a new one. It drops every other consumer too, so those must be added again.
    if (resetConsumerList) {
        consumerList_.clear();
    }
    const auto& settings = BuildSettings::current();
    const bool qa = VeltroCommon::shared()->isQAMode();
    auto& service = platform::MarketingAnalytics::shared();
    if (qa) {
        service.setLogLevelDebug();
    }
    // QA mode selects the environment id as well as the debug log level, so QA events are reported
    // under a different id from production ones.
    service.configureWithEnvironmentId(qa ? settings.analyticsEnvironmentIdQA()
                                          : settings.analyticsEnvironmentIdProduction());
    if (VeltroAnalyticsManager::shouldSendAnalyticsId()) {
        service.updateConfiguration("analytics.server", settings.analyticsCollectorHost());
    }
    service.registerExtensions({"mobileServices", "target", "analytics", "userProfile", "identity", "lifecycle",
                                "signal", "campaign"});
    // The lifecycle start is passed as the callback of start, so it runs when the service invokes
    // it rather than as the next step here.
    service.start([&service] { service.lifecycleStart(); });
    service.setAppGroup(appGroup);
    // The search goes by runtime type, so consumers of other kinds don't count. Finding one skips
    // only the registration; the service has already been configured and started again by this
    // point.
    for (const auto& consumer : consumerList_) {
        if (std::dynamic_pointer_cast<MarketingAnalyticsConsumer>(consumer)) {
            return;
        }
    }
    addConsumer(std::make_shared<MarketingAnalyticsConsumer>());
}

void AnalyticsDataManager::addConsumer(std::shared_ptr<AnalyticsConsumer> consumer) {
    // Null is dropped here because the tracking loops dereference each entry unchecked. Duplicates
    // are kept, and a consumer added twice receives each event twice.
    if (consumer) {
        consumerList_.push_back(std::move(consumer));
    }
}

void AnalyticsDataManager::trackAction(const std::string& actionName, const AnalyticsDictionary& actionData) {
    // A consumer must not add to or clear the list from inside its callback, since that could
    // invalidate the iterators of this loop and of the two like it.
    for (const auto& consumer : consumerList_) consumer->trackAction(actionName, actionData);
}

void AnalyticsDataManager::trackPage(const std::string& pageName, const AnalyticsDictionary& pageData) {
    for (const auto& consumer : consumerList_) consumer->trackPage(pageName, pageData);
}

void AnalyticsDataManager::trackProfile(const std::string& pageName, const std::string& serviceType,
                                        bool isInitiation, bool isComplete) {
    trackApp(pageName, std::string(Context::CONTEXT_SITE_SUBSECTION_PROFILE), serviceType, isInitiation, isComplete);
}

void AnalyticsDataManager::trackApp(const std::string& pageName, const std::string& subsection,
                                    const std::string& serviceType, bool isInitiation, bool isComplete) {
    AnalyticsDictionary data{{std::string(Keys::KEY_APP_SITE_SECTION), std::string(Context::CONTEXT_SITE_SECTION_MY_VELTRO_APP)},
                             {std::string(Keys::KEY_APP_SITE_SUBSECTION), subsection},
                             {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), serviceType}};
    // A flag that is off leaves its key out altogether; consumers never see a false value for it
    // from here.
    if (isInitiation) data[std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION)] = std::string(Context::CONTEXT_TRUE);
    if (isComplete) data[std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE)] = std::string(Context::CONTEXT_TRUE);
    trackPage(pageName, data);
    if (loggingEnabled) {
        showDebugMessage("ANALYTICS app page: " + pageName + " - " + printed(data));
    }
}

void AnalyticsDataManager::trackDeepLink(const std::string& deepLinkURL) {
    for (const auto& consumer : consumerList_) consumer->trackDeepLink(deepLinkURL);
}

void AnalyticsDataManager::trackZOP(std::optional<std::string> id, std::optional<std::string> target,
                                    const std::string& action, const std::string& reportType) {
    // Only a missing id is replaced; an empty string counts as given and is sent unchanged. The
    // generator is static, so it is seeded once and later calls continue its sequence. A draw of 0
    // gives 10000 and a draw of 8998 gives 18998.
    if (!id) {
        static std::mt19937 generator{std::random_device{}()};
        id = std::to_string(std::uniform_int_distribution<int>(0, 8998)(generator) + 10000);
    }
    ZOPReport report{*id, platform::Clock::current()->now(), action, reportType, target.value_or(""), ""};
    ZOPAnalytics::sharedInstance().sendReportsToServer(report);
    if (loggingEnabled) {
        showDebugMessage("ANALYTICS ZOP click: id " + report.id + ", action " + report.action + ", reportType " +
                         report.reportType + ", target " + report.target);
    }
}

void AnalyticsDataManager::syncVisitorIdentifier() {
    // The last argument runs the work it receives immediately on the calling thread. A failed
    // lookup does nothing, so the identifier the service already holds is left alone, whereas a
    // successful lookup without a user or id sends an empty string.
    rizirara::UsersInteractor().getPrimaryUser(
        [](std::shared_ptr<rizirara::UserEntity> user) {
            platform::MarketingAnalytics::shared().syncIdentifier(
                "subscriberId", user ? user->securedSubscriberId.value_or("") : "", true);
        },
        [](auto) {}, [](std::function<void()> work) { work(); });
}

std::string AnalyticsDataManager::getAnalyticsURL(const std::string& url) {
    // The visitor identifiers are the carrier's: a page of any other site gets the link as it is.
    if (!CookieUtils::cookieDomain(url, BuildSettings::current().webViewCookieDomains())) return url;
    std::optional<std::string> decorated;
    // The service decorates a fixed address instead of the caller's link; only the query of the
    // result is used below, so that address never shows up in the returned link.
    platform::MarketingAnalytics::shared().appendVisitorInfo(
        "https://www.veltro.example", [&](std::optional<std::string> link) { decorated = std::move(link); });
    auto given = URLComponents::parse(url);
    auto placeholder = decorated ? URLComponents::parse(*decorated) : std::nullopt;
    if (!given || !placeholder || !placeholder->query || placeholder->query->empty()) {
        return url;
    }
    // An existing query keeps its place in front: a=1 combined with v=2 gives a=1&v=2, and a link
    // without a query simply takes v=2. The other parts of the link stay as parsed.
    given->query = given->query && !given->query->empty() ? *given->query + "&" + *placeholder->query
                                                          : *placeholder->query;
    return given->string();
}

void AnalyticsDataManager::setAdvertisingIdentifier(const std::string& identifier) {
    platform::MarketingAnalytics::shared().setAdvertisingIdentifier(identifier);
}

} // namespace veltro
