/*
 * Drives the application delegate through launches, links, pushes, payments and background
 * changes, and reads the results from defaults, cache files, the fake network, recorded analytics
 * and the root view controller. Most tests prepare stored state and scripted answers first, then
 * launch or call one entry point, then drain the loop, since network answers and transitions
 * finish only there. Several collaborators are process-wide, such as the geocoder, the location
 * provider, the search index and the wallet settings, so tests that replace them usually put them
 * back at the end. Where cases run in a loop, counters are compared by difference or cleared
 * between passes.
 */
#include <gtest/gtest.h>

#include "Platform/UI/NavigationBarAppearance.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppIndex/AppSearchIndex.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "Platform/Location/FakeGeocoder.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Location/SystemGeocoder.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "tests/CorvanaApp/support/AppLaunchTest.hpp"

namespace veltro::testing {
namespace app_delegate_tests {

using rizirara::testing::Answer;

constexpr const char* kRegistrationPath = "/device/ios/v1/registrations";
constexpr const char* kUsersPath = "/api/digital/usr/users";

using AppDelegateTest = AppLaunchTest;

// The content server's Spanish site under its own base link, as every shipped
// environment has it ("…/es").
class SpanishContentBaseTest : public AppLaunchTest {
protected:
    // Rewrites the environment lists that the base fixture has put in the resources folder, adding
    // a Spanish base link to each, and then loads them again.
    void SetUp() override {
        AppLaunchTest::SetUp();
        for (const char* list : {"Environments_domain.plist", "Environments_qa.plist", "Environments_prod.plist"}) {
            std::ifstream in(resources / list);
            // The whole text is read into memory before the same path is opened for writing, which
            // truncates the file.
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string contentLink = std::string("<string>") + kContent + "</string>";
            const auto at = text.find(contentLink);
            // A list without the content link would leave `at` at npos and make the insert
            // position meaningless, so the setup stops here.
            ASSERT_NE(at, std::string::npos);
            // The new key and value go directly behind the content link's value, which keeps them
            // inside the same dictionary and does not split an existing key from its value.
            text.insert(at + contentLink.size(),
                        std::string("<key>spanishBaseUrl</key><string>") + kContent + "/es</string>");
            std::ofstream(resources / list) << text;
        }
        // Loading comes after all three files are written, and the environment is chosen after
        // loading, so that the choice is made from the lists with the Spanish link.
        EnvironmentRepository::sharedInstance()->setEnvironments("Environments_domain.plist");
        EnvironmentRepository::sharedInstance()->setCurrentEnvironment("domain");
    }
};

// ---- Launch sequence

TEST_F(AppDelegateTest, AFirstLaunchShowsTheRootStoresWhatItCheckedAndReportsAnOrganicLaunch) {
    // Written before the launch so that its absence afterwards shows the launch emptied the cache.
    writeCacheFile("MAG_config");
    auto delegate = launch();

    auto window = delegate->window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(platform::Application::shared()->keyWindow(), window);
    auto root = delegate->rootViewController();
    ASSERT_TRUE(root);
    // A first launch ends at the welcome screen, so there is no tab controller yet.
    EXPECT_TRUE(std::dynamic_pointer_cast<WelcomeStandIn>(root->currentViewController()));
    EXPECT_EQ(delegate->getTabController(), nullptr);

    EXPECT_EQ(defaults()->stringForKey("Previous"), "en_us");
    EXPECT_EQ(defaults()->stringForKey("appversionInstalled"), kVersion);
    EXPECT_FALSE(cacheFileExists("MAG_config")) << "a new version starts with an empty response cache";
    EXPECT_TRUE(TouchIDManager::isTouchIDEnabled());
    // The bars' title is the kit's navigation-title style: semibold in its face.
    EXPECT_EQ(platform::NavigationBarAppearance::titleFont(),
              (platform::Font{veltroui::Fonts::face, 17, platform::FontWeight::semibold}));

    auto launches = launchReports();
    ASSERT_EQ(launches.size(), 1u);
    // A launch that came from nowhere else is reported once, as "Organic", and leaves the ecid key
    // out instead of sending an empty one.
    EXPECT_EQ(launches[0].data["app.appLaunchType"], "Organic");
    EXPECT_FALSE(launches[0].data.contains("app.ecid"));
    auto biometric = pages("App Launch Confirm OS Touch ID");
    ASSERT_EQ(biometric.size(), 1u);
    EXPECT_EQ(biometric[0].data["app.touchIDEnabled"], "Enabled for app");

    // Permission is asked for once, with alert, sound and badge together. Registering for pushes
    // follows only from a granted answer, which another test checks with a refusal.
    EXPECT_EQ(notices->authorizationRequests(), 1);
    EXPECT_EQ(notices->lastAuthorizationOptions(),
              platform::kNotificationAlert | platform::kNotificationSound | platform::kNotificationBadge);
    EXPECT_EQ(notices->delegate(), delegate);
    EXPECT_EQ(platform::Application::shared()->pushRegistrations(), 1) << "a granted permission registers for pushes";
    EXPECT_EQ(VeltroCommon::shared()->delegate(), delegate);
}

// Only the sign-in is dropped at launch. The LOGIN session and its cached file go, while the MAG
// session that belongs to the device stays, so the app need not register the device again.
TEST_F(AppDelegateTest, EveryLaunchStartsSignedOutAndKeepsTheDeviceSession) {
    signIn();
    writeCacheFile("LOGIN_profile");
    launch();
    EXPECT_FALSE(SessionRepository::sharedInstance()->getLoginSession().has_value());
    EXPECT_TRUE(SessionRepository::sharedInstance()->getMAGSession().has_value());
    EXPECT_FALSE(cacheFileExists("LOGIN_profile"));
}

TEST_F(AppDelegateTest, AChangedLanguageClearsTheCachesOfBothSessionKinds) {
    // "Previous" holds the language of the last run as en_us or es_us, and a change is judged by
    // that pair alone. French is stored as en_us, so going from English to French clears nothing.
    // With no earlier value there is nothing to compare, so a first launch in Spanish keeps the
    // cache as well.
    struct Case {
        const char* name;
        std::optional<std::string> previous;
        const char* deviceLanguage;
        bool cleared;
    };
    const Case cases[] = {
        {"first launch", std::nullopt, "es-MX", false},
        {"English to Spanish", "en_us", "es-MX", true},
        {"Spanish to English", "es_us", "en-US", true},
        {"between two non-Spanish languages", "en_us", "fr-FR", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new version would empty the cache by itself, as the first-launch test shows, and blur
        // what the language change does.
        defaults()->setString("appversionInstalled", kVersion);  // no version change: the cache stays
        if (c.previous) {
            defaults()->setString("Previous", *c.previous);
        } else {
            defaults()->removeObject("Previous");
        }
        changeDevice([&](platform::DeviceInfo& info) { info.preferredLanguages = {c.deviceLanguage}; });
        writeCacheFile("MAG_accounts");
        writeCacheFile("AEM_content");
        // A new delegate for each case, asked directly about the locale and not launched, so no
        // other launch step touches the two files.
        auto delegate = std::make_shared<AppDelegate>();
        delegate->localeDidChange();
        // Only the MAG_ file follows the language here. The AEM_ file is left in place in all four
        // cases.
        EXPECT_EQ(cacheFileExists("MAG_accounts"), !c.cleared);
        EXPECT_TRUE(cacheFileExists("AEM_content"));
        // rfind with position 0 is a prefix test: "es-MX" starts with "es" and is stored as es_us,
        // while "en-US" and "fr-FR" are both stored as en_us.
        EXPECT_EQ(defaults()->stringForKey("Previous"), std::string(c.deviceLanguage).rfind("es", 0) == 0 ? "es_us" : "en_us");
    }
}

TEST_F(AppDelegateTest, BiometricSignInIsOnByDefaultAndAnOffSettingClearsTheStateAtEachLaunch) {
    struct Case {
        const char* name;
        std::optional<bool> setting;
        platform::BiometryType sensor;
        const char* reported;
        bool stateCleared;
    };
    // The setting has three states. Unset counts as on. With a sensor, on is reported as "Enabled
    // for app" and off as plain "Enabled", meaning the device could do it; with no sensor the
    // report is "Disabled".
    const Case cases[] = {
        {"never set, sensor", std::nullopt, platform::BiometryType::touchID, "Enabled for app", false},
        {"never set, no sensor", std::nullopt, platform::BiometryType::none, "Disabled", false},
        {"turned off, sensor", false, platform::BiometryType::faceID, "Enabled", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier passes have reported too, so the events are emptied to let the size check below
        // count this launch alone.
        analytics->events.clear();
        platform::BiometricDevice::simulate(c.sensor);
        auto group = VeltroCommon::shared()->groupDefaults();
        group->removeObject("TouchIDSettings");
        if (c.setting) TouchIDManager::setIsTouchIDEnabled(*c.setting);
        // The active state is set before the launch so that clearing it can be seen. Only the off
        // setting clears it; a missing sensor leaves it alone.
        TouchIDManager::setIsTouchIDActive(true);
        launch();
        EXPECT_EQ(TouchIDManager::isTouchIDEnabled(), c.setting.value_or(true));
        EXPECT_EQ(TouchIDManager::isTouchIDActiveSet(), !c.stateCleared);
        auto report = pages("App Launch Confirm OS Touch ID");
        ASSERT_EQ(report.size(), 1u);
        EXPECT_EQ(report[0].data["app.touchIDEnabled"], c.reported);
    }
}

TEST_F(AppDelegateTest, ALaunchFromAPushMakesNoOrganicReport) {
    AppDelegate::LaunchOptions options;
    // The payload is passed as launch options, the way the platform hands over the notification a
    // person tapped to start the app. Such a start must not count as an organic one, and
    // launchReports stays empty.
    options.remoteNotification = std::make_shared<const nlohmann::json>(
        nlohmann::json{{"aps", {{"alert", {{"title", "Bill ready"}}}}}, {"actionItem", {{"actionType", "internal"}}}});
    launch(BuildKind::qa, options);
    EXPECT_TRUE(launchReports().empty());
}

TEST_F(AppDelegateTest, TheBuildKindChoosesTheEnvironmentListAndWhatIsLogged) {
    // Each build kind has its own environment list, and the same launch, token and link are then
    // tried under both.
    struct Case {
        BuildKind kind;
        const char* list;
        bool qaMode;
    };
    for (const auto& c : {Case{BuildKind::qa, "Environments_qa.plist", true},
                          Case{BuildKind::production, "Environments_prod.plist", false}}) {
        SCOPED_TRACE(c.list);
        // Both logs are emptied so that a line left by the QA pass cannot be found in the
        // production pass.
        console.clear();
        systemLog.clear();
        EXPECT_EQ(AppDelegate::environmentsFileName(c.kind), c.list);
        // The product build chooses by its own settings; the other kind by name.
        auto delegate = launch(c.kind);
        EXPECT_EQ(VeltroCommon::shared()->isQAMode(), c.qaMode);
        // Debug output is on for both kinds. A line missing in production is therefore held back
        // because of the build kind and not because nothing was listening.
        VeltroCommon::shared()->setIsDebugMode(true);  // debug messages reach the console sink
        delegate->didRegisterForRemoteNotifications(std::string("\x0A\xFF", 2));
        delegate->open("veltro://app/billing");
        loop->runUntilIdle();
        // The device id, the push token and the link are personal to the user. They may appear in
        // a QA log, and in a production build none of them may.
        const bool qa = c.kind == BuildKind::qa;
        EXPECT_EQ(logged("0A1B2C3D-1111-2222-3333-444455556666"), qa) << "the device id";
        EXPECT_EQ(logged("0AFF"), qa) << "the push token";
        EXPECT_EQ(logged("veltro://app/billing"), qa) << "the link";
    }
}

TEST_F(AppDelegateTest, AQABuildWithoutATerminalAppendsItsOutputToADatedLogFile) {
    // The name is built in UTC: 1766017021 s is 20440 full days plus 1021 s, so 17 minutes and 1
    // second past midnight, with the offset written as +0000.
    EXPECT_EQ(AppDelegate::logFileName(std::chrono::system_clock::time_point(std::chrono::seconds(1766017021))),
              "2025-12-18 00:17:01 +0000.log");
    // The error code version of the iterator gives an empty walk when the directory does not exist
    // yet, so no folder means no log files and not an exception.
    auto logFiles = [] {
        std::vector<std::filesystem::path> found;
        std::error_code ignored;
        for (const auto& file : std::filesystem::directory_iterator(platform::AppContainer::documentsDirectory(), ignored)) {
            if (file.path().extension() == ".log") found.push_back(file.path());
        }
        return found;
    };
    // With a terminal, and in a production build, the output stays where it is.
    launch(BuildKind::qa);
    // Saving to a file takes both a QA build and an output that is not a terminal. The launch
    // above has the first without the second, this delegate the second without the first, and
    // neither may create a file.
    auto production = std::make_shared<AppDelegate>(BuildKind::production);
    production->setOutputIsTerminal([] { return false; });
    production->setupVeltroCommon();
    production->saveLogs();
    EXPECT_TRUE(logFiles().empty());

    // A QA build started without a terminal: standard output and error go to the file.
    fflush(nullptr);
    // saveLogs redirects descriptors 1 and 2 for the whole process, so the originals are saved
    // here and put back below. Otherwise the rest of the test run would write into the log file.
    // The flush just before keeps earlier buffered output from landing there too.
    const int savedOut = ::dup(1);
    const int savedErr = ::dup(2);
    auto qa = std::make_shared<AppDelegate>(BuildKind::qa);
    qa->setOutputIsTerminal([] { return false; });
    qa->setupVeltroCommon();
    qa->saveLogs();
    std::fputs("to the log file\n", stdout);
    std::fputs("errors too\n", stderr);
    // The two lines may still sit in stdio's buffers. They have to be written while the
    // descriptors point at the log, before the originals are restored.
    fflush(nullptr);
    ::dup2(savedOut, 1);
    ::dup2(savedErr, 2);
    ::close(savedOut);
    ::close(savedErr);
    const auto files = logFiles();
    ASSERT_EQ(files.size(), 1u);
    std::stringstream text;
    text << std::ifstream(files[0]).rdbuf();
    EXPECT_NE(text.str().find("to the log file"), std::string::npos);
    EXPECT_NE(text.str().find("errors too"), std::string::npos);
    // Exactly owner read and write, with no bit for group or others.
    EXPECT_EQ(std::filesystem::status(files[0]).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "the log is the user's alone";
}

// ---- Location sharing

// Typed places are asked of the environment's content server at its own
// base in either language (the Spanish content's base, "/es", has no places
// service: a Spanish search found nothing); a geocoder a test installed before
// the launch stays.
TEST_F(SpanishContentBaseTest, TheLaunchFindsPlacesThroughTheContentServerUnlessAGeocoderWasInstalled) {
    // One script at the plain content base serves both languages. A lookup that added "/es" in
    // Spanish would find no scripted answer and fail below.
    fake->script(content("/geocoding/v1/places?text=60657"),
                 Answer::respond(200, R"({"places": [{"name": "60657", "latitude": 41.94, "longitude": -87.65}]})"));
    for (const bool spanish : {false, true}) {
        SCOPED_TRACE(spanish ? "Spanish" : "English");
        speakSpanish(spanish);
        // Confirms that the Spanish content base really has "/es", since otherwise the Spanish
        // pass would prove nothing.
        ASSERT_EQ(getBaseURL(ApiType::AEM), spanish ? content("/es") : content("")) << "the content's own base";
        // Cleared before each launch because a launch leaves an installed geocoder alone. Without
        // this the second pass would use the one from the first.
        platform::Geocoder::setShared(nullptr);
        launch();
        std::optional<platform::GeocodeResult> answer;
        platform::Geocoder::shared()->geocode("60657", [&answer](platform::GeocodeResult result) { answer = result; });
        loop->runUntilIdle();
        ASSERT_TRUE(answer);
        // The result holds either places or an error, so a null pointer here means the search
        // itself failed.
        const auto* places = std::get_if<std::vector<platform::Place>>(&*answer);
        ASSERT_TRUE(places) << "the search failed";
        ASSERT_EQ(places->size(), 1u);
        EXPECT_EQ(places->front().coordinate, (platform::Coordinate{41.94, -87.65}));
    }

    auto installed = std::make_shared<platform::FakeGeocoder>();
    platform::Geocoder::setShared(installed);
    launch();
    EXPECT_EQ(platform::Geocoder::shared(), installed);
}

TEST_F(AppDelegateTest, TheLocationFrameworkStartsOnlyForAnAgreedNonGovernmentAccount) {
    auto provider = std::make_shared<platform::FakeLocationProvider>();
    platform::LocationProvider::setShared(provider);
    fake->script(gateway(kUsersPath),
                 Answer::respond(200, R"([{"id":"u1","username":"owner1","securedSubscriberID":"SSID-77"}])"));
    // `permissionRequests` is what this case alone adds, and `started` is the state once the loop
    // has drained.
    struct Case {
        const char* name;
        std::optional<bool> agreed;
        bool hasAccount;
        std::optional<bool> government;
        int permissionRequests;
        bool started;
    };
    // Agreement alone leads to the location permission request, but a start also needs account
    // data that says outright it is not a government account. A missing flag counts as a reason
    // not to start, just like a true one.
    const Case cases[] = {
        {"never answered", std::nullopt, true, false, 0, false},
        {"refused", false, true, false, 0, false},
        {"agreed, no account data", true, false, std::nullopt, 1, false},
        {"agreed, government flag missing", true, true, std::nullopt, 1, false},
        {"agreed, government account", true, true, true, 1, false},
        {"agreed, other account", true, true, false, 1, true},
    };
    auto delegate = std::make_shared<AppDelegate>();
    // The provider's count only grows and the delegate is shared by all cases, so each case is
    // measured against the count before it.
    int requestsBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops what an earlier pass may have started, so that started() speaks for this case.
        kzq::KZQLocation::stop();
        if (c.agreed) {
            defaults()->setBool("LocationSDKPreference", *c.agreed);
        } else {
            defaults()->removeObject("LocationSDKPreference");
        }
        if (c.hasAccount) {
            setDeviceAccount(c.government);
        } else {
            // Dropping the MAG session takes the stored account with it. A fresh device session
            // follows, so only the account data is missing.
            SessionRepository::sharedInstance()->invalidateSession("MAG");
            startDeviceSession();
        }
        delegate->initializeLocationSDK();
        loop->runUntilIdle();
        EXPECT_EQ(provider->authorizationRequestCount() - requestsBefore, c.permissionRequests);
        requestsBefore = provider->authorizationRequestCount();
        EXPECT_EQ(kzq::KZQLocation::sharedInstance()->started(), c.started);
        if (c.started) {
            // The id comes from the securedSubscriberID in the scripted users answer, so a start
            // depends on that request having been answered.
            EXPECT_EQ(kzq::KZQLocation::sharedInstance()->subscriberId(), "SSID-77");
            EXPECT_EQ(defaults()->stringForKey("baseURL"), kContent);
        }
    }
    delegate->stopLocationSDK();
    EXPECT_FALSE(kzq::KZQLocation::sharedInstance()->started());
    platform::LocationProvider::setShared(nullptr);
}

// The location framework asks the content server in the desktop's language,
// as every content request names it: the Spanish content's base ("…/es") on a
// Spanish desktop, the document's path the same in either.
TEST_F(SpanishContentBaseTest, TheLocationFrameworkStartsAtTheContentBaseOfTheDesktopsLanguage) {
    auto provider = std::make_shared<platform::FakeLocationProvider>();
    platform::LocationProvider::setShared(provider);
    fake->script(gateway(kUsersPath),
                 Answer::respond(200, R"([{"id":"u1","username":"owner1","securedSubscriberID":"SSID-77"}])"));
    defaults()->setBool("LocationSDKPreference", true);
    setDeviceAccount(false);
    auto delegate = std::make_shared<AppDelegate>();
    for (const bool spanish : {false, true}) {
        SCOPED_TRACE(spanish ? "Spanish" : "English");
        speakSpanish(spanish);
        // Stopped between the languages so that the second pass is a new start and writes its own
        // base link.
        kzq::KZQLocation::stop();
        delegate->initializeLocationSDK();
        loop->runUntilIdle();
        ASSERT_TRUE(kzq::KZQLocation::sharedInstance()->started());
        // The stored base is the content link itself in English and the same link with "/es"
        // behind it in Spanish.
        EXPECT_EQ(defaults()->stringForKey("baseURL"), std::string(kContent) + (spanish ? "/es" : ""));
    }
    delegate->stopLocationSDK();
    platform::LocationProvider::setShared(nullptr);
}

// The first tab bar starts sharing for a user who agreed at an earlier
// launch; for one who did not, the location framework is not even made, so
// its store is not created on disk at every launch.
TEST_F(AppDelegateTest, TheFirstTabBarStartsTheLocationFrameworkOnlyWithTheUsersAgreement) {
    // The framework's store file. Its absence shows that the framework was not even constructed,
    // which a check of started() alone could not tell, since asking for the shared instance may
    // create it.
    const auto store = platform::AppContainer::documentsDirectory() / kzq::KZQStorageManager::kStoreFileName;
    auto provider = std::make_shared<platform::FakeLocationProvider>();
    platform::LocationProvider::setShared(provider);
    fake->script(gateway(kUsersPath),
                 Answer::respond(200, R"([{"id":"u1","username":"owner1","securedSubscriberID":"SSID-77"}])"));
    setDeviceAccount(false);

    // Never answered and refused are different stored states, a missing key and a false one, and
    // both must lead to nothing.
    for (const std::optional<bool> answer : {std::optional<bool>(), std::optional<bool>(false)}) {
        SCOPED_TRACE(answer ? "refused" : "never answered");
        if (answer) {
            defaults()->setBool("LocationSDKPreference", *answer);
        } else {
            defaults()->removeObject("LocationSDKPreference");
        }
        auto delegate = std::make_shared<AppDelegate>();
        delegate->firstTabBarShown();
        loop->runUntilIdle();
        // This counts how often a start was asked for, not how often the framework ran, so it is 1
        // even without agreement.
        EXPECT_EQ(delegate->locationSDKStarts(), 1);
        EXPECT_EQ(provider->authorizationRequestCount(), 0);
        EXPECT_FALSE(std::filesystem::exists(store)) << "the location store was made without agreement";
    }

    defaults()->setBool("LocationSDKPreference", true);
    auto delegate = std::make_shared<AppDelegate>();
    // The tab bar may be shown again during one launch. The second call must not raise the start
    // count or ask for permission once more.
    delegate->firstTabBarShown();
    delegate->firstTabBarShown();  // once per launch
    loop->runUntilIdle();
    EXPECT_EQ(delegate->locationSDKStarts(), 1);
    EXPECT_EQ(provider->authorizationRequestCount(), 1);
    EXPECT_TRUE(kzq::KZQLocation::sharedInstance()->started());
    delegate->stopLocationSDK();
    platform::LocationProvider::setShared(nullptr);
}

// The user's answer comes later than the start was asked for: whatever
// happened meanwhile decides, when it comes, whether the framework starts.
TEST_F(AppDelegateTest, AStartWaitingForTheUserStartsOnlyIfSharingStillHoldsWhenTheAnswerComes) {
    auto provider = std::make_shared<platform::FakeLocationProvider>();
    platform::LocationProvider::setShared(provider);
    struct Case {
        const char* name;
        // Runs after the start was requested and before the held users answer is let go, so it
        // plays the part of anything a person or the app may do in between.
        std::function<void(AppDelegate&)> meanwhile;
        bool started;
    };
    const Case cases[] = {
        {"nothing changed", [](AppDelegate&) {}, true},
        {"turned off in Settings",
         [](AppDelegate& delegate) {
             // Turning the setting off does both things: it stores the refusal and stops the
             // framework. The late answer must not undo that.
             defaults()->setBool("LocationSDKPreference", false);
             delegate.stopLocationSDK();
         },
         false},
        {"turned off, then on again", [](AppDelegate& delegate) {
             // A stop came in between, but by the time the answer arrives the agreement holds
             // again, so the framework ends up started. An earlier stop must not block the later
             // start.
             defaults()->setBool("LocationSDKPreference", false);
             delegate.stopLocationSDK();
             defaults()->setBool("LocationSDKPreference", true);
             delegate.initializeLocationSDK();
         },
         true},
        {"the choice forgotten", [](AppDelegate&) { defaults()->removeObject("LocationSDKPreference"); }, false},
        {"signed out", [](AppDelegate&) { SessionRepository::sharedInstance()->invalidateSession("LOGIN"); }, false},
        {"signed out, sharing stopped",
         [](AppDelegate& delegate) {
             // Two conditions fail at once here, and the late answer still has to leave the
             // framework stopped.
             SessionRepository::sharedInstance()->invalidateSession("LOGIN");
             delegate.stopLocationSDK();
         },
         false},
        {"the configuration switched sharing off",
         [](AppDelegate&) { ConfigManager::setConfigurationDict({{"veltroLocationSDKstatus", "false"}}); }, false},
    };
    auto delegate = std::make_shared<AppDelegate>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kzq::KZQLocation::stop();
        // Everything a case may have changed is set back first: the configuration switch, the
        // cached users, the account, the sign-in and the agreement. The last case leaves the
        // switch at "false", so the order of cases would matter without this.
        ConfigManager::setConfigurationDict({{"veltroLocationSDKstatus", "true"}});
        // A users answer cached by an earlier case could settle the start at once, and then no
        // request would be held for `meanwhile` to run against.
        rizirara::GatewayCache::clearAll(CacheNames::allUsers);
        setDeviceAccount(false);
        signIn();
        defaults()->setBool("LocationSDKPreference", true);
        fake->script(gateway(kUsersPath), Answer::hold(Answer::respond(
                                               200, R"([{"id":"u1","username":"owner1","securedSubscriberID":"SSID-77"}])")));
        delegate->initializeLocationSDK();
        loop->runUntilIdle();
        // The users request is still held, so the framework has no answer to start with yet.
        EXPECT_FALSE(kzq::KZQLocation::sharedInstance()->started()) << "not before the answer";
        c.meanwhile(*delegate);
        // Drained before the answer is released, so that whatever `meanwhile` set in motion has
        // settled and the answer truly comes last.
        loop->runUntilIdle();
        fake->releaseAll();
        loop->runUntilIdle();
        EXPECT_EQ(kzq::KZQLocation::sharedInstance()->started(), c.started);
    }
    delegate->stopLocationSDK();
    platform::LocationProvider::setShared(nullptr);
}

// ---- Push registration

TEST_F(AppDelegateTest, ADeliveredTokenIsStoredAsUpperCaseHexAndRegistered) {
    // Each byte gives two upper-case digits, so 0x0A keeps its leading zero and becomes "0A". The
    // length is passed explicitly because token bytes are raw data and may include zero, where a C
    // string would end.
    EXPECT_EQ(AppDelegate::tokenText(std::string("\x0A\xFF", 2)), "0AFF");
    EXPECT_EQ(AppDelegate::tokenText(""), "");
    setDeviceAccount(false);
    // Matched by prefix, so any registration address that begins with this path is answered.
    fake->scriptPrefix(gateway(kRegistrationPath), Answer::respond(200, "{}"));
    auto delegate = std::make_shared<AppDelegate>();
    delegate->didRegisterForRemoteNotifications(std::string("\x0A\xFF", 2));
    loop->runUntilIdle();
    EXPECT_EQ(defaults()->stringForKey("apnstoken"), "0AFF");
    EXPECT_EQ(requestsTo(kRegistrationPath), 1u);

    // A different token replaces the stored one and is registered again, which brings the count to
    // two.
    delegate->didRegisterForRemoteNotifications(std::string("\x01\x02\x03", 3));
    loop->runUntilIdle();
    EXPECT_EQ(defaults()->stringForKey("apnstoken"), "010203");
    EXPECT_EQ(requestsTo(kRegistrationPath), 2u);
}

TEST_F(AppDelegateTest, AFailedRegistrationKeepsTheLastRealTokenAndRegistersNothingNew) {
    setDeviceAccount(false);
    fake->scriptPrefix(gateway(kRegistrationPath), Answer::respond(200, "{}"));
    auto delegate = std::make_shared<AppDelegate>();
    delegate->didRegisterForRemoteNotifications(std::string("\xC0\xFF\xEE", 3));
    loop->runUntilIdle();
    ASSERT_EQ(requestsTo(kRegistrationPath), 1u);

    // The failure must neither overwrite the last delivered token with the error nor register
    // anything, so the stored text and the request count both stay as they were.
    delegate->didFailToRegisterForRemoteNotifications("no push service");
    loop->runUntilIdle();
    EXPECT_EQ(defaults()->stringForKey("apnstoken"), "C0FFEE");
    EXPECT_EQ(requestsTo(kRegistrationPath), 1u);

    // A device that never had a token stores none.
    defaults()->removeObject("apnstoken");
    // With no earlier token the key stays missing. An empty or made-up value here could later be
    // taken for a real token.
    delegate->didFailToRegisterForRemoteNotifications("no push service");
    loop->runUntilIdle();
    EXPECT_FALSE(defaults()->stringForKey("apnstoken").has_value());
    EXPECT_EQ(requestsTo(kRegistrationPath), 1u);
}

TEST_F(AppDelegateTest, ThePlatformsAnswerReachesTheDelegateAfterPermission) {
    // Installed before the launch, because the launch asks for permission and a grant leads
    // straight to registration. The service answers with the token bytes and an empty error.
    platform::Application::shared()->setPushService(
        [] { return platform::Application::PushRegistration{std::string("\xAB\x01", 2), {}}; });
    launch();
    EXPECT_EQ(defaults()->stringForKey("apnstoken"), "AB01");

    // Refused permission: no registration with the push service.
    platform::Application::resetShared();
    // The application was reset just before, so its registration count starts at zero, and the
    // refusal is set before the second launch asks.
    notices->setAuthorizationAnswer(false, platform::NotificationError{"refused"});
    launch();
    EXPECT_EQ(platform::Application::shared()->pushRegistrations(), 0);
}

// ---- Notification centre

class PresentationRecorder : public platform::UserNotificationCenterDelegate {
public:
    explicit PresentationRecorder(std::shared_ptr<AppDelegate> target) : target_(std::move(target)) {}
    void willPresent(platform::UserNotificationCenter& center, const platform::NotificationRequest& request,
                     std::function<void(std::uint32_t)> completion) override {
        // The lambda copies the shared record and not `this`, so a completion that runs late still
        // writes to live memory.
        target_->willPresent(center, request, [seen = seen_, completion](std::uint32_t shown) {
            seen->options.push_back(shown);
            completion(shown);
        });
    }
    void didReceive(platform::UserNotificationCenter& center, const platform::NotificationRequest& request,
                    std::function<void()> completion) override {
        target_->didReceive(center, request, [seen = seen_, completion] {
            ++seen->completions;
            completion();
        });
    }
    const std::vector<std::uint32_t>& options() const { return seen_->options; }
    int completions() const { return seen_->completions; }
    std::shared_ptr<AppDelegate> target_;

private:
    // Shared with the completions handed to the delegate, which may outlive this recorder.
    struct Seen {
        std::vector<std::uint32_t> options;
        int completions = 0;
    };
    // Created with the recorder and released once the last pending completion is gone.
    std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};

TEST_F(AppDelegateTest, NoticesInFrontShowAsAlertsAndEveryTapCompletes) {
    auto delegate = launch();
    EXPECT_EQ(notices->delegate(), delegate);
    auto recorder = std::make_shared<PresentationRecorder>(delegate);
    // Takes the delegate's place only after the launch has installed it, since the launch would
    // otherwise replace the recorder.
    notices->setDelegate(recorder);
    // Three payloads without a usable action: an object with only an alert, an array where an
    // object is expected, and text that is not JSON. None may throw or leave a completion
    // uncalled, because the platform waits for it.
    for (const char* payload : {R"({"aps":{"alert":{"title":"No action"}}})", R"([1,2])", "not json"}) {
        SCOPED_TRACE(payload);
        platform::NotificationRequest notice;
        // The payload doubles as the identifier, which lets openNotification find the very notice
        // just received.
        notice.identifier = payload;
        notice.content.userInfo = payload;
        notices->receiveRemoteNotification(notice);
        EXPECT_TRUE(notices->openNotification(payload));
    }
    // Each notice received in the foreground was shown with the alert option alone, three in all.
    EXPECT_EQ(recorder->options(), std::vector<std::uint32_t>(3, platform::kNotificationAlert));
    EXPECT_EQ(recorder->completions(), 3);
    EXPECT_TRUE(launchReports().size() == 1) << "only the launch's own report: no payload carried a link";
}

// ---- Entries from outside

class SearchIndexStandIn : public AppSearchIndex {
public:
    std::optional<std::string> getDeeplinkURL(const std::string& id) const override {
        if (id == "billing") return "https://www.veltro.example/myaccount/billing?ecid=SRCH";
        return std::nullopt;
    }
};

TEST_F(AppDelegateTest, OutsideEntriesReportTheirLaunchAndRestartAtWelcomeWithTheLink) {
    AppSearchIndex::setSharedInstance(std::make_shared<SearchIndexStandIn>());
    auto delegate = launch();
    using Activity = AppDelegate::UserActivity;
    // `taken` is what the entry point returns to the platform. A missing launchType means no
    // launch report at all, a missing ecid means a report without that key, and a missing link
    // means the app stays where it is.
    struct Case {
        const char* name;
        std::function<bool()> enter;
        bool taken;
        std::optional<std::string> launchType;
        std::optional<std::string> ecid;
        std::optional<std::string> link;
    };
    // An unknown search item is still taken, though it opens nothing and reports nothing; an
    // activity without identifier or link is declined. The app's own scheme opens its link but
    // makes no launch report. For a search item the ecid is read from the link the index returned.
    const Case cases[] = {
        {"universal link with ecid",
         [&] { return delegate->continueUserActivity({Activity::Type::browsingWeb, "https://www.veltro.example/myaccount/usage?ecid=E-42", {}}); },
         true, "Push", "E-42", "https://www.veltro.example/myaccount/usage?ecid=E-42"},
        {"universal link without ecid",
         [&] { return delegate->continueUserActivity({Activity::Type::browsingWeb, "https://www.veltro.example/support", {}}); },
         true, "Push", std::nullopt, "https://www.veltro.example/support"},
        {"known search item",
         [&] { return delegate->continueUserActivity({Activity::Type::searchableItem, {}, "billing"}); }, true, "Push",
         "SRCH", "https://www.veltro.example/myaccount/billing?ecid=SRCH"},
        {"unknown search item",
         [&] { return delegate->continueUserActivity({Activity::Type::searchableItem, {}, "nothing"}); }, true,
         std::nullopt, std::nullopt, std::nullopt},
        {"search item without identifier",
         [&] { return delegate->continueUserActivity({Activity::Type::searchableItem, {}, {}}); }, false,
         std::nullopt, std::nullopt, std::nullopt},
        {"web activity without link",
         [&] { return delegate->continueUserActivity({Activity::Type::browsingWeb, {}, {}}); }, false, std::nullopt,
         std::nullopt, std::nullopt},
        {"another activity",
         [&] { return delegate->continueUserActivity({Activity::Type::other, "https://www.veltro.example/shop", {}}); },
         false, std::nullopt, std::nullopt, std::nullopt},
        {"quick action", [&] { delegate->performActionFor("veltro://quickaction/paybill"); return true; }, true,
         "3D Touch Launch", std::nullopt, "veltro://quickaction/paybill"},
        {"link of the own scheme", [&] { return delegate->open("veltro://app/usage"); }, true, std::nullopt,
         std::nullopt, "veltro://app/usage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->events.clear();
        auto root = delegate->rootViewController();
        // A plain screen replaces the welcome screen first. Finding the welcome screen afterwards
        // then proves a restart, and not finding it proves that the entry left the app alone.
        root->switchToViewController(std::make_shared<platform::ViewController>());
        EXPECT_EQ(c.enter(), c.taken);
        loop->advance(1);  // the root's cross-dissolve
        auto reports = launchReports();
        ASSERT_EQ(reports.size(), c.launchType ? 1u : 0u);
        if (c.launchType) {
            EXPECT_EQ(reports[0].data["app.appLaunchType"], *c.launchType);
            EXPECT_EQ(reports[0].data.contains("app.ecid"), c.ecid.has_value());
            if (c.ecid) {
                EXPECT_EQ(reports[0].data["app.ecid"], *c.ecid);
            }
        }
        if (c.link) {
            // Checked only where a link is expected, because the root may still hold the link of
            // an earlier case.
            EXPECT_EQ(root->deepLink(), c.link);
            EXPECT_TRUE(std::dynamic_pointer_cast<WelcomeStandIn>(root->currentViewController()))
                << "the road starts again at the welcome screen";
        } else {
            EXPECT_FALSE(std::dynamic_pointer_cast<WelcomeStandIn>(root->currentViewController()));
        }
    }
    // The index is shared by the whole process, so a default one takes its place again.
    AppSearchIndex::setSharedInstance(std::make_shared<AppSearchIndex>());
}

// A quick action or a link handed to the running window while its wallet
// sheet authorises a payment does not tear the sheet down: the start waits
// with its link while the sheet authorises and while it shows its answer, and
// the road starts again once the person closed it.
TEST_F(AppDelegateTest, AStartFromOutsideWaitsWhileAPaymentIsBeingAuthorised) {
    // Keeps the sheet's answer handler and does not call it, which holds the sheet in the
    // authorising state until the test decides to answer.
    struct Merchant final : platform::PaymentAuthorizationViewControllerDelegate {
        ResultHandler answer;
        void paymentAuthorizationViewControllerDidAuthorizePayment(platform::PaymentAuthorizationViewController&,
                                                                   const platform::Payment&,
                                                                   ResultHandler handler) override {
            answer = std::move(handler);
        }
        void paymentAuthorizationViewControllerDidFinish(platform::PaymentAuthorizationViewController&) override {}
    };
    // The wallet has to be available and offer a matching network before the sheet is made,
    // otherwise there may be no sheet to present.
    platform::PaymentAuthorizationViewController::setWalletAvailable(true);
    platform::PaymentAuthorizationViewController::setWalletNetworks({platform::PKPaymentNetwork::visa});
    auto delegate = launch();
    auto root = delegate->rootViewController();
    auto paying = std::make_shared<platform::ViewController>();
    // The paying screen is a plain controller, so that it can be told apart from the welcome
    // screen a restart would bring.
    root->switchToViewController(paying);
    auto merchant = std::make_shared<Merchant>();
    auto sheet = platform::PaymentAuthorizationViewController::make(
        {"merchant", "US", "USD", {platform::PKPaymentNetwork::visa}, {}});
    ASSERT_TRUE(sheet);
    sheet->setDelegate(merchant);
    paying->present(sheet, false);
    loop->runUntilIdle();
    // Hands the payment to the merchant, whose stored handler is then the only way to let the
    // sheet move on.
    ASSERT_TRUE(sheet->authorize(platform::PKPaymentNetwork::visa));

    // Two entries arrive while the sheet is up. Only one start waits, and the later link replaces
    // the earlier one, as the final check shows.
    delegate->performActionFor("quickaction:paybill");
    delegate->open("veltro://app/usage");
    // Five seconds are far more than the root's transition needs, so a restart that was merely
    // slow would show up here.
    loop->advance(5);
    EXPECT_EQ(root->currentViewController(), paying) << "the road did not start again under the sheet";
    EXPECT_EQ(paying->presentedViewController(), sheet);
    EXPECT_TRUE(root->startIsWaiting());

    // A successful answer is not the end of the wait. The sheet still shows its outcome, and the
    // start stays pending until it is dismissed.
    merchant->answer({platform::PaymentAuthorizationStatus::success});
    loop->advance(5);
    EXPECT_EQ(root->currentViewController(), paying) << "the sheet's answer stays until the person closes it";
    EXPECT_TRUE(root->startIsWaiting());

    // Dismissing the sheet is what frees the waiting start. The single second covers the
    // transition to the welcome screen.
    paying->dismiss(false);
    loop->advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<WelcomeStandIn>(root->currentViewController()))
        << "once the sheet is closed, the road starts again";
    EXPECT_EQ(root->deepLink(), "veltro://app/usage") << "with the last link handed over";
    EXPECT_FALSE(root->startIsWaiting());
    // Wallet availability and networks are static settings and would carry over into later tests.
    platform::PaymentAuthorizationViewController::setWalletAvailable(false);
    platform::PaymentAuthorizationViewController::setWalletNetworks({});
}

// What became of a payment, once shown (its confirmation, the alert that
// tells its outcome), stays until the person leaves it: a link handed over
// meanwhile waits, and opens after.
TEST_F(AppDelegateTest, AStartFromOutsideWaitsWhileAPaymentsResultIsShown) {
    auto delegate = launch();
    auto root = delegate->rootViewController();
    auto paying = std::make_shared<platform::ViewController>();
    root->switchToViewController(paying);
    auto told = platform::AlertController::make(std::string(), std::string("Your payment went through."));
    told->addAction(platform::AlertAction::make("OK", platform::AlertAction::Style::standard));
    // This mark makes the root wait for the alert just as it waits for a wallet sheet. The alert
    // itself has no link to a payment that the root could see.
    told->setHoldsNewStart(true);
    paying->present(told, false);
    loop->runUntilIdle();

    delegate->open("veltro://app/usage");
    loop->advance(5);
    EXPECT_EQ(root->currentViewController(), paying) << "the result stays in sight";
    EXPECT_EQ(paying->presentedViewController(), told);
    EXPECT_TRUE(root->startIsWaiting());

    // Tapping the button closes the alert, and with it the reason to wait, so the stored link
    // opens without being handed over again.
    ASSERT_TRUE(told->userTapAction("OK"));
    loop->advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<WelcomeStandIn>(root->currentViewController()))
        << "once the person left it, the link opens";
    EXPECT_EQ(root->deepLink(), "veltro://app/usage");
}

// ---- Life cycle

TEST_F(AppDelegateTest, TheBackgroundCoversTheWindowOnceAndTheForegroundUncoversIt) {
    auto delegate = launch();
    // Without its image the window goes to the background uncovered.
    delegate->applicationDidEnterBackground();
    // The image file does not exist yet, and the missing picture must not leave an empty cover on
    // the window.
    EXPECT_EQ(delegate->taskSwitcherImageView(), nullptr);
    std::filesystem::create_directories(resources / "Images");
    std::ofstream(resources / "Images" / "ios_splash_screen.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";

    auto window = delegate->window();
    const auto before = window->subviews().size();
    // The state change already brings the cover, so the direct call below is a second one. One
    // extra subview in total shows that the delegate keeps to a single cover.
    platform::Application::shared()->setState(platform::Application::State::background);
    delegate->applicationDidEnterBackground();  // a second cover never stacks
    ASSERT_TRUE(delegate->taskSwitcherImageView());
    EXPECT_EQ(window->subviews().size(), before + 1);
    // The cover must be the last subview, since that one is drawn on top and hides what lies below
    // it in the task switcher.
    EXPECT_EQ(window->subviews().back(), delegate->taskSwitcherImageView());
    EXPECT_EQ(delegate->taskSwitcherImageView()->image()->name, "ios_splash_screen");
    EXPECT_TRUE(notices->pendingNotificationRequests().empty())
        << "no chat notice without a live chat";

    // A badge is set while in the background so that the return to the foreground has something to
    // clear besides the cover.
    platform::Application::shared()->setApplicationIconBadgeNumber(3);
    platform::Application::shared()->setState(platform::Application::State::active);
    EXPECT_EQ(delegate->taskSwitcherImageView(), nullptr);
    EXPECT_EQ(window->subviews().size(), before);
    EXPECT_EQ(platform::Application::shared()->applicationIconBadgeNumber(), 0);
}

TEST_F(AppDelegateTest, TheForegroundRefreshesTheConfigurationAndOnlyASuccessRunsTheUpdateCheck) {
    auto delegate = launch();
    const std::string config = content("/content/app/i18n/veltro/ios/config/en_us.json");
    // The marker tells which configuration is in use, apart from its version number.
    ConfigManager::setConfigurationDict({{"version_num", "1.0.0"}, {"marker", "old"}});
    // A configuration cached on disk by the launch could answer in place of the network, and the
    // scripted failure would then never be met.
    DiskCache().clean();

    // A failed download leaves the configuration in use and shows nothing.
    fake->script(config, Answer::respond(500, "{}"));
    captureDebugLog();
    int successes = 0;
    // The block runs on success only. A refused download must not reach it, because the update
    // check that follows would judge by old data.
    delegate->setConfigData([&] { ++successes; });
    loop->runUntilIdle();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(ConfigManager().getStringValueForKey("marker"), "old");
    EXPECT_FALSE(EmergencyMessageViewController::alreadyShown());
    EXPECT_NE(joinedLog().find("Configuration Download Failed"), std::string::npos);

    // A newer required version in a fresh configuration brings the forced-update screen.
    fake->script(config, Answer::respond(200, R"({"version_num":"99.0.0","marker":"new"})"));
    // Going to the background and back is what triggers the refresh; nothing calls setConfigData
    // here. The required version 99.0.0 lies above the installed one, so the forced-update screen
    // appears after the new marker is in place.
    platform::Application::shared()->setState(platform::Application::State::background);
    platform::Application::shared()->setState(platform::Application::State::active);
    loop->runUntilIdle();
    EXPECT_EQ(ConfigManager().getStringValueForKey("marker"), "new");
    EXPECT_TRUE(EmergencyMessageViewController::alreadyShown());
}

TEST_F(AppDelegateTest, TheChatIconUpdateNeedsATabBar) {
    auto delegate = launch();
    // The update may be asked for at any time, including before a tab bar exists, so it has to
    // tolerate a missing tab controller.
    delegate->updateChatIcon();  // the welcome screen: nothing to update, nothing breaks
    EXPECT_EQ(delegate->getTabController(), nullptr);
    delegate->showActivityIndicator(true);
    EXPECT_TRUE(platform::Application::shared()->isNetworkActivityIndicatorVisible());
}

} // namespace app_delegate_tests
} // namespace veltro::testing
