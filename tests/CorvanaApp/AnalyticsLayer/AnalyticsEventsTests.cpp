/*
 * Checks the analytics chain from a tracked page, action or link to what comes out of it: merged
 * core variables, posted click reports and the events the marketing service receives. A
 * RecordingConsumer registered with the shared AnalyticsDataManager writes event names to the
 * fixture's log and keeps the latest data, while other tests read the events held by the marketing
 * service itself. ScreenAnalytics registers that recorder in SetUp and drives the static
 * VeltroAnalyticsManager calls, which compose page names and remember the previous page from call
 * to call. QA mode, device, language and clock are shared settings, so a test sets them before the
 * call that depends on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/AnalyticsLayer/CoreVariables/CoreVariablesProvider.hpp"
#include "CorvanaApp/AnalyticsLayer/VeltroAnalyticsManager.hpp"
#include "CorvanaApp/AnalyticsLayer/ZOP/ZOPAnalytics.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/MarketingAnalytics.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/support/DeviceLanguage.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro::testing {
namespace analytics_events_tests {

using Keys = AnalyticsConstants::KeyDefinitions;
using rizirara::testing::Answer;

// A string_view does not convert to std::string implicitly, so key constants pass through here
// before they are used as dictionary keys.
std::string k(std::string_view name) { return std::string(name); }

// Records every event, in order, under a name of its own.
class RecordingConsumer : public AnalyticsConsumer {
public:
    // The log is held by reference, so several consumers can write to one list and show their
    // relative order. The vector must outlive the last event sent to the consumer.
    RecordingConsumer(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void trackPage(const std::string& page, const AnalyticsDictionary& data) override {
        log_.push_back(name_ + " page " + page);
        last = data;
    }
    void trackAction(const std::string& action, const AnalyticsDictionary& data) override {
        log_.push_back(name_ + " action " + action);
        last = data;
    }
    void trackDeepLink(const std::string& url) override { log_.push_back(name_ + " link " + url); }
    // Data of the latest page or action; a deep link leaves it untouched. The next event
    // overwrites it, so a test that needs two events side by side copies it in between.
    AnalyticsDictionary last;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class AnalyticsEvents : public rizirara::testing::DomainTest {
protected:
    platform::MarketingAnalytics& service = platform::MarketingAnalytics::shared();
    AnalyticsDataManager& manager() { return AnalyticsDataManager::sharedInstance(); }
    // The manager and the test share the consumer: the manager feeds it events, the test reads its
    // last data through the returned pointer.
    std::shared_ptr<RecordingConsumer> record() {
        auto consumer = std::make_shared<RecordingConsumer>("r", log);
        manager().addConsumer(consumer);
        return consumer;
    }
    std::vector<std::string> log;
};

TEST_F(AnalyticsEvents, CoreVariablesAreMergedUnderTheEventsOwnAndEscaped) {
    VeltroCoreVariablesProvider provider;
    EXPECT_EQ(provider.getAppPlatform(), "App:Prod:Veltro:Rizirara:Orvy:iOS");
    // The same provider answers differently after the switch, so the platform string follows the
    // mode at the time of the call and is not fixed at construction. The constant variables are
    // initialised after the switch and therefore hold the Dev form.
    VeltroCommon::shared()->setIsQAMode(true);
    EXPECT_EQ(provider.getAppPlatform(), "App:Dev:Veltro:Rizirara:Orvy:iOS");

    provider.initializeConstantCoreVariables();
    const auto& core = provider.constantCoreVariables();
    EXPECT_EQ(core.at("app.domain"), "MyVeltroApp IOS");
    EXPECT_EQ(core.at("app.processingRuleName"), "App:Dev:Veltro:Rizirara:Orvy:iOS");
    EXPECT_EQ(core.count("app.advertisingID "), 0u);  // tracking not allowed

    // Variables of the event win over the constant ones: "screen" replaces "MyVeltroApp IOS". A
    // missing reportType is filled in as "app", while one that is present, such as "promo", is
    // kept.
    auto merged = provider.getCoreDataVariables({{"app.domain", "screen"}, {"x", "a"}});
    EXPECT_EQ(merged.at("app.domain"), "screen");
    EXPECT_EQ(merged.at("reportType"), "app");
    EXPECT_EQ(provider.getCoreDataVariables({{"reportType", "promo"}}).at("reportType"), "promo");

    // An ampersand becomes the word "and" with one space on either side, whether or not spaces
    // were there: both "Tom & Jerry" and "R&D" come out evenly spaced. The entities produced for
    // quotes and angle brackets keep their own ampersand, so the replacement of "&" has to come
    // before they are written. The last entry shows the consequence for text that already holds an
    // entity: "&quot;" turns into " and quot;".
    auto escaped = VeltroCoreVariablesProvider::escapeDictionary(
        {{"a", "Tom & Jerry"}, {"b", "R&D"}, {"c", "say \"hi\""}, {"d", "it's <b>"}, {"e", "&quot;"}});
    EXPECT_EQ(escaped.at("a"), "Tom and Jerry");
    EXPECT_EQ(escaped.at("b"), "R and D");
    EXPECT_EQ(escaped.at("c"), "say &quot;hi&quot;");
    EXPECT_EQ(escaped.at("d"), "it&apos;s &lt;b&gt;");
    EXPECT_EQ(escaped.at("e"), " and quot;");
}

TEST_F(AnalyticsEvents, AdvertisingIdIsACoreVariableOnlyWhileTrackingIsAllowed) {
    // A changed copy of the device is installed before the variables are initialised, so that the
    // identifier and the permission are both in place by then. The trailing space in the looked-up
    // key is part of the key.
    auto device = platform::DeviceInfo::current();
    device.advertisingIdentifier = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
    device.advertisingTrackingEnabled = true;
    platform::DeviceInfo::setCurrent(device);
    VeltroCoreVariablesProvider provider;
    provider.initializeConstantCoreVariables();
    EXPECT_EQ(provider.constantCoreVariables().at("app.advertisingID "), "6D92078A-8246-4BA4-AE5B-76104861E7DC");
}

// Repeated initialisation starts the service again and registers the extensions again, three times
// here, yet the consumer count stays at one. Without that, a page tracked after three launches
// would be reported more than once, which the single state event further down rules out.
TEST_F(AnalyticsEvents, EachLaunchReportKeepsOneMarketingConsumer) {
    manager().initializeAnalytics("group.one");
    manager().initializeAnalytics("group.one");
    manager().initializeAnalytics("group.two");
    EXPECT_EQ(manager().consumerCount(), 1u);
    EXPECT_EQ(service.starts(), 3);
    EXPECT_EQ(service.appGroup(), "group.two");
    // Production ids outside QA mode; the collector host only with the analytics id.
    EXPECT_EQ(service.environmentIds().back(), BuildSettings::current().analyticsEnvironmentIdProduction());
    EXPECT_EQ(service.configuration().count("analytics.server"), 0u);
    ASSERT_EQ(service.extensionRegistrations().size(), 3u);
    EXPECT_EQ(service.extensionRegistrations()[0].front(), "mobileServices");

    manager().trackPage("Home & Away", {{k(Keys::KEY_APP_PAGENAME), "Home & Away"}});
    auto states = service.events();
    // The service keeps events of several kinds in one list, lifecycle and deep link among them,
    // so page views are filtered out by kind before they are counted.
    std::erase_if(states, [](const auto& e) { return e.kind != "state"; });
    ASSERT_EQ(states.size(), 1u);
    // The page's name reaches the service unescaped, while the same text inside the data is
    // escaped and joined by the core variables.
    EXPECT_EQ(states[0].name, "Home & Away");
    EXPECT_EQ(states[0].data.at(k(Keys::KEY_APP_PAGENAME)), "Home and Away");
    EXPECT_EQ(states[0].data.at("app.domain"), "MyVeltroApp IOS");

    // The recorder raises the count to two; initialising with true as second argument brings it
    // back to one.
    record();
    manager().initializeAnalytics("group.one", true);
    EXPECT_EQ(manager().consumerCount(), 1u);
}

// The mode is switched before initialisation, because that is where the environment id, the debug
// logging and the collector host are chosen.
TEST_F(AnalyticsEvents, QAModeUsesTheQAEnvironmentAndSendsTheAnalyticsId) {
    VeltroCommon::shared()->setIsQAMode(true);
    manager().initializeAnalytics("group.one");
    EXPECT_TRUE(service.debugLogging());
    EXPECT_EQ(service.environmentIds().back(), BuildSettings::current().analyticsEnvironmentIdQA());
    EXPECT_EQ(service.configuration().at("analytics.server"), BuildSettings::current().analyticsCollectorHost());
    // The marketing consumer restarts lifecycle tracking with the id.
    auto events = service.events();
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, "lifecycle");
    EXPECT_EQ(events.back().data.count(k(Keys::KEY_APP_ANALYTICSID)), 1u);
}

// Both consumers write to one log, which makes the order across them visible: an event reaches
// first and then second before the next event is delivered.
TEST_F(AnalyticsEvents, ConsumersGetEveryEventInRegistrationOrder) {
    auto first = std::make_shared<RecordingConsumer>("first", log);
    auto second = std::make_shared<RecordingConsumer>("second", log);
    manager().addConsumer(first);
    manager().addConsumer(second);
    manager().trackPage("P", {});
    manager().trackAction("A", {});
    manager().trackDeepLink("veltro://bill");
    EXPECT_EQ(log, (std::vector<std::string>{"first page P", "second page P", "first action A", "second action A",
                                             "first link veltro://bill", "second link veltro://bill"}));
}

TEST_F(AnalyticsEvents, SelfServiceEventsCarryOnlyTheFlagsThatAreSet) {
    auto consumer = record();
    manager().trackApp("Pay Bill", "Billing", "payment");
    // Comparing the whole dictionary also proves absence: a flag sent as "0" or an additional key
    // would fail here. The recorder sees the data without core variables, so those are added
    // further along the way to the marketing service.
    EXPECT_EQ(consumer->last, (AnalyticsDictionary{{k(Keys::KEY_APP_SITE_SECTION), "MyVeltroApp"},
                                                   {k(Keys::KEY_APP_SITE_SUBSECTION), "Billing"},
                                                   {k(Keys::KEY_APP_SELF_SERVICE_TYPE), "payment"}}));
    // The two booleans are initiation and completion. The true one is sent as "1"; the false one
    // leaves its key out altogether.
    manager().trackProfile("Change Username", "username", false, true);
    EXPECT_EQ(log.back(), "r page Change Username");
    EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_SITE_SUBSECTION)), "Profile");
    EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_SELF_SERVICE_COMPLETE)), "1");
    EXPECT_EQ(consumer->last.count(k(Keys::KEY_APP_SELF_SERVICE_INITIATION)), 0u);
}

// The first call passes no id and the second passes "launcher", so the two request bodies show the
// drawn id next to the given one.
TEST_F(AnalyticsEvents, ClickReportWithoutIdGetsARandomOneAndAnEmptyTarget) {
    manager().trackZOP();
    manager().trackZOP(std::string("launcher"), std::nullopt, "start");
    // The reports go out through the run loop; until it has run, the requests cannot be counted.
    loop->runUntilIdle();
    ASSERT_EQ(fake->requestCount(), 2u);
    auto drawn = nlohmann::json::parse(*fake->requests()[0].body)["zones"][0]["report"]["apps"][0];
    // The id travels as a JSON string even when it is a drawn number, hence the conversion. Both
    // bounds, 10000 and 18998, are allowed values.
    const int id = std::stoi(drawn["id"].get<std::string>());
    EXPECT_GE(id, 10000);
    EXPECT_LE(id, 18998);
    EXPECT_EQ(drawn["action"], "click");
    // Without a target the key is left out of the report; it is not sent as an empty string.
    EXPECT_FALSE(drawn.contains("target"));
    EXPECT_EQ(nlohmann::json::parse(*fake->requests()[1].body)["zones"][0]["report"]["apps"][0]["id"], "launcher");
}

// With no decoration set, a link comes back unchanged. Otherwise the decoration follows "&" when
// the link already has a query, as in "?x=1&mc=...", and "?" when it has none. Its
// percent-encoding is passed on as it is, so "%3D" is not encoded a second time.
TEST_F(AnalyticsEvents, LinksAreDecoratedAfterTheirOwnQuery) {
    EXPECT_EQ(manager().getAnalyticsURL("https://www.veltro.example/shop?x=1"), "https://www.veltro.example/shop?x=1");
    service.setDecoration("mc=VISITOR%3D42");
    EXPECT_EQ(manager().getAnalyticsURL("https://www.veltro.example/shop?x=1"),
              "https://www.veltro.example/shop?x=1&mc=VISITOR%3D42");
    EXPECT_EQ(manager().getAnalyticsURL("https://www.veltro.example/shop"),
              "https://www.veltro.example/shop?mc=VISITOR%3D42");
    // Links to any other site, or not over https, carry no visitor ids.
    for (const char* other : {"https://www.example.com/shop?x=1", "https://veltro.example.evil.example/a",
                              "http://www.veltro.example/shop", "veltro://open/billing", "tel:5555550100"}) {
        // The second link has a host that starts with "veltro.example" but ends in another domain,
        // so a check for the name at the front or somewhere inside the host would not be enough.
        EXPECT_EQ(manager().getAnalyticsURL(other), other);
    }
    manager().initializeAnalytics("group.one");
    // Text that is no link leaves no deep link event, so the single event left after filtering
    // belongs to the second call.
    manager().trackDeepLink("not a link");
    manager().trackDeepLink("veltro://bill");
    auto events = service.events();
    std::erase_if(events, [](const auto& e) { return e.kind != "deepLink"; });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "veltro://bill");
}

// ---- The screen analytics entry

class ScreenAnalytics : public AnalyticsEvents {
protected:
    // The base fixture is set up first, since the recorder is registered with the shared manager
    // and must join it in its prepared state.
    void SetUp() override {
        AnalyticsEvents::SetUp();
        consumer = record();
    }
    std::shared_ptr<RecordingConsumer> consumer;
};

// A missing sub-section is dropped from the composed name and the hierarchy but still reported as
// an empty string. Signed out, the account type and credit class are empty as well, whereas the
// subscriber count and the analytics id have no key at all.
TEST_F(ScreenAnalytics, PageNamesPreviousPageAndSignedOutDefaults) {
    VeltroAnalyticsManager::trackPage(std::nullopt, "Welcome");
    EXPECT_EQ(log.back(), "r page MyVeltroApp : Welcome");
    // A copy, because the next tracked page replaces the recorder's data.
    const auto first = consumer->last;
    EXPECT_EQ(first.at(k(Keys::KEY_APP_SITE_SUBSECTION)), "");
    EXPECT_EQ(first.at(k(Keys::KEY_APP_SITE_HIREARCHY)), "MyVeltroApp | Welcome");
    EXPECT_EQ(first.at(k(Keys::KEY_APP_PREVIOUS_PAGENAME)), "");
    EXPECT_EQ(first.at(k(Keys::KEY_APP_LOGGED_IN_STATUS)), "not logged-in");
    EXPECT_EQ(first.at(k(Keys::KEY_APP_ACCT_TYPE_SUBTYPE)), "");
    EXPECT_EQ(first.at("app.creditClass"), "");
    EXPECT_EQ(first.count(k(Keys::KEY_APP_SUBSCRIBERS_ON_ACCOUNT)), 0u);
    EXPECT_EQ(first.count(k(Keys::KEY_APP_ANALYTICSID)), 0u);

    // From here on the session has an account: "I" and "R" are joined to "I : R", the number 3
    // becomes the text "3", and the last argument arrives as the credit class.
    SessionRepository::sharedInstance()->setMagAccountData(AccountData(
        "100000001", std::nullopt, "I", "R", 3, AccountRoleType::account_owner, AccountRoleType::account_owner,
        std::nullopt, std::nullopt, std::nullopt, std::string("A")));
    VeltroAnalyticsManager::trackPage("Profile", "Change Username", AnalyticsDictionary{{k(Keys::KEY_APP_BAN), "screen-ban"}});
    EXPECT_EQ(log.back(), "r page MyVeltroApp : Profile : Change Username");
    const auto second = consumer->last;
    EXPECT_EQ(second.at(k(Keys::KEY_APP_PREVIOUS_PAGENAME)), "MyVeltroApp : Welcome");
    // The channel name leaves out the sub-section, unlike the page name logged above.
    EXPECT_EQ(second.at(k(Keys::KEY_APP_CHANNEL_PAGE_NAME)), "MyVeltroApp : Change Username");
    EXPECT_EQ(second.at(k(Keys::KEY_APP_ACCT_TYPE_SUBTYPE)), "I : R");
    EXPECT_EQ(second.at("app.creditClass"), "A");
    EXPECT_EQ(second.at(k(Keys::KEY_APP_SUBSCRIBERS_ON_ACCOUNT)), "3");
    // A value the screen passes itself is kept, even though the session now has account data.
    EXPECT_EQ(second.at(k(Keys::KEY_APP_BAN)), "screen-ban");
}

// A dialog message moves to the message key, cut from 150 to 100 characters, and its original key
// is removed. With no failed call to name, the error handling value is "1".
TEST_F(ScreenAnalytics, FailedLoadsAndErrorMessagesBecomeErrorVariables) {
    const std::string longMessage(150, 'm');
    VeltroAnalyticsManager::trackPage("Billing", "Bill",
                                      AnalyticsDictionary{{k(Keys::KEY_APP_ERROR_DIALOG_MESSAGE), longMessage}});
    EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_MESSAGE)), std::string(100, 'm'));
    EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_ERROR_HANDLING)), "1");
    EXPECT_EQ(consumer->last.count(k(Keys::KEY_APP_ERROR_DIALOG_MESSAGE)), 0u);

    // An error whose api is not set does not turn the page into an error page: the usual name is
    // logged and no error codes are added.
    auto partial = std::make_shared<ErrorEntity>(ErrorConstants::error_UNKNOWN, "E1", "failed");
    VeltroAnalyticsManager::trackPage("Billing", "Bill", AnalyticsDictionary{}, partial);
    EXPECT_EQ(log.back(), "r page MyVeltroApp : Billing : Bill");
    EXPECT_EQ(consumer->last.count(k(Keys::KEY_APP_ERROR_CODES)), 0u);

    auto full = std::make_shared<ErrorEntity>(ErrorConstants::error_UNKNOWN, "E1", "failed");
    // Setting api is the one difference from the error before. The page is now reported as
    // "Error", the name it would have had moves to the page-with-message key, and the api's name
    // takes the place of "1" as error handling.
    full->api = "getBill";
    VeltroAnalyticsManager::trackPage("Billing", "Bill", AnalyticsDictionary{}, full);
    EXPECT_EQ(log.back(), "r page MyVeltroApp : Billing : Error");
    EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_PAGENAME)), "Error");
    EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_PAGE_WITH_MESSAGE)), "MyVeltroApp : Billing : Bill");
    EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_ERROR_HANDLING)), "getBill");
    // The error page does not change the previous page.
    VeltroAnalyticsManager::trackPage("Billing", "Next");
    EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_PREVIOUS_PAGENAME)), "MyVeltroApp : Billing : Bill");
}

// A sub-sub-section names the page it is reported as, with or without a
// sub-section, while the channel name, the hierarchy and the next page's
// previous page keep the page's own composed name.
TEST_F(ScreenAnalytics, ASubSubSectionRenamesThePageButNotItsHistory) {
    // The reported name includes the sub-sub-section; composed is the name built without it, which
    // the history and the hierarchy use. With no sub-section, the reported name keeps an empty
    // place between two colons, while the composed name closes the gap.
    struct Case {
        std::optional<std::string> subsection;
        std::string reported;
        std::string composed;
    };
    const Case cases[] = {
        {std::string("Usage"), "MyVeltroApp : Usage : Line : Details", "MyVeltroApp : Usage : Details"},
        {std::nullopt, "MyVeltroApp :  : Line : Details", "MyVeltroApp : Details"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        VeltroAnalyticsManager::trackPage(c.subsection, "Details",
                                          AnalyticsDictionary{{k(Keys::KEY_APP_SITE_SUBSUBSECTION), "Line"}});
        EXPECT_EQ(log.back(), "r page " + c.reported);
        const auto page = consumer->last;
        EXPECT_EQ(page.at(k(Keys::KEY_APP_PAGENAME)), c.reported);
        EXPECT_EQ(page.at(k(Keys::KEY_APP_PAGE_WITH_MESSAGE)), c.reported);
        EXPECT_EQ(page.at(k(Keys::KEY_APP_SITE_SUBSUBSECTION)), "Line");
        EXPECT_EQ(page.at(k(Keys::KEY_APP_CHANNEL_PAGE_NAME)), "MyVeltroApp : Details");
        std::string hierarchy = c.composed;
        // The hierarchy is the composed name with bars for colons: "MyVeltroApp : Usage : Details"
        // gives "MyVeltroApp | Usage | Details".
        std::replace(hierarchy.begin(), hierarchy.end(), ':', '|');
        EXPECT_EQ(page.at(k(Keys::KEY_APP_SITE_HIREARCHY)), hierarchy);
        // The previous page shows up only in the event that follows, so a second page is tracked
        // to read it back.
        VeltroAnalyticsManager::trackPage("Usage", "Next");
        EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_PREVIOUS_PAGENAME)), c.composed);
    }
}

// Each page is reported in the language its texts were shown in: Spanish for
// any Spanish first language, English for every other.
TEST_F(ScreenAnalytics, EachPageCarriesTheDevicesFirstLanguage) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"es-MX", "ES"}, {"es-419", "ES"}, {"en-US", "EN"}, {"fr-FR", "EN"}};
    // The cases share one run, so the language has to be looked up again for each page. "es-419"
    // has a number for its region, which means that the language part alone decides.
    for (const auto& [device, reported] : cases) {
        SCOPED_TRACE(device);
        testsupport::speakLanguage(device);
        VeltroAnalyticsManager::trackPage("Billing", "Bill");
        EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_LANGUAGE)), reported);
    }
}

// The arguments are sub-section, action and page, in that order. The sub-sub-section goes in front
// of the action and of the page name alike, and the on-click page name repeats the page name. No
// account is in the session, so there is no BAN key.
TEST_F(ScreenAnalytics, ActionsUseTheSubSubSection) {
    VeltroAnalyticsManager::trackAction("Usage", "Expand", "Usage Details",
                                        AnalyticsDictionary{{k(Keys::KEY_APP_SITE_SUBSUBSECTION), "Line"}});
    EXPECT_EQ(log.back(), "r action MyVeltroApp : Usage : Line : Expand");
    EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_PAGENAME)), "MyVeltroApp : Usage : Line : Usage Details");
    EXPECT_EQ(consumer->last.at(k(Keys::KEY_APP_PAGENAME_ONLCLICK)), "MyVeltroApp : Usage : Line : Usage Details");
    EXPECT_EQ(consumer->last.count(k(Keys::KEY_APP_BAN)), 0u);
}

// The analytics-id decision is made once per run, so each case is a run of its own.
void setSwitch(bool on, std::chrono::seconds ago) {
    platform::PropertyDictionary preference{{"toggleOnkey", platform::PropertyValue(on)},
                                            {"toggleOnDateKey", platform::PropertyValue(platform::Clock::current()->now() - ago)}};
    platform::UserDefaults::standard()->set("SendAnalyticsIDPreference", platform::PropertyValue(preference));
}

TEST_F(ScreenAnalytics, AnalyticsIdIsSentWithinSevenDaysOfTurningTheSwitchOn) {
    // Six days and 23 hours, one hour short of the limit.
    setSwitch(true, std::chrono::hours(6 * 24 + 23));
    VeltroAnalyticsManager::trackAction("S", "A", "P");
    EXPECT_EQ(consumer->last.count(k(Keys::KEY_APP_ANALYTICSID)), 1u);
}

TEST_F(ScreenAnalytics, AnalyticsIdIsNotSentSevenDaysAfterTheSwitch) {
    // Exactly seven days already counts as expired, so the limit itself is excluded.
    setSwitch(true, std::chrono::hours(7 * 24));
    VeltroAnalyticsManager::trackAction("S", "A", "P");
    EXPECT_EQ(consumer->last.count(k(Keys::KEY_APP_ANALYTICSID)), 0u);
}

// A week across the spring change is 167 hours: seven days on the device's calendar.
TEST_F(ScreenAnalytics, AnalyticsIdCountsCalendarDaysAcrossADaylightSavingChange) {
    loop->clock()->setTimeZoneId("America/New_York");
    // New York moved its clocks forward on 10 March 2019. 16:00 UTC on 12 March is noon there, and
    // 167 hours earlier is 17:00 UTC on 5 March, also noon by local time. That makes seven full
    // calendar days, so the id is withheld, although the same 167 hours without a clock change
    // still sent it. The zone and the time must be set before setSwitch reads the clock.
    loop->clock()->setNow(testsupport::utc(2019, 3, 12, 16));
    setSwitch(true, std::chrono::hours(7 * 24 - 1));
    VeltroAnalyticsManager::trackAction("S", "A", "P");
    EXPECT_EQ(consumer->last.count(k(Keys::KEY_APP_ANALYTICSID)), 0u);
}

} // namespace analytics_events_tests
} // namespace veltro::testing
