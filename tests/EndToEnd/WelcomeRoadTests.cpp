#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include <memory>
#include <string>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsConsumer.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro::testing {
namespace welcome_road_tests {

constexpr const char* kConfig = "GET /content/app/i18n/veltro/ios/config/en_us.json";
constexpr const char* kMagSignIn = "GET /";

// The page reports of a failed device sign-in.
class MagFailureReports : public AnalyticsConsumer {
public:
    void trackPage(const std::string&, const AnalyticsDictionary& data) override {
        const auto page = data.find(std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_CHANNEL_PAGE_NAME));
        if (page != data.end() &&
            page->second.ends_with(AnalyticsConstants::AuthConstants::PAGE_NAME_MAG_AUTHENTICATION_FAILURE)) {
            ++count;
        }
    }
    void trackAction(const std::string&, const AnalyticsDictionary&) override {}
    void trackDeepLink(const std::string&) override {}
    int count = 0;
};

// The application's window from a cold start against the Sandbox: no session,
// no configuration, what's new already seen.
class WelcomeRoad : public SandboxEndToEnd {
protected:
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        useLanguage("en-US");
        ConfigManager::setConfigurationDict(nlohmann::json::object());
        platform::Application::resetShared();
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        Utils::isWhatsNewNeeded();
        // The location question was answered at an earlier launch.
        platform::UserDefaults::standard()->setBool(std::string(UserDefaultsConstants::locationSDKPreference), false);
        window_ = std::make_shared<platform::Window>();
        delegate_ = std::make_shared<AppDelegate>();
        delegate_->setWindow(window_);
        AppDelegate::setShared(delegate_);
        failures_ = std::make_shared<MagFailureReports>();
        AnalyticsDataManager::sharedInstance().addConsumer(failures_);
    }
    void TearDown() override {
        AppDelegate::setShared(nullptr);
        platform::Storyboard::unregisterAll();
        SandboxEndToEnd::TearDown();
    }

    void launch() {
        root_ = std::make_shared<RootViewController>();
        window_->setRootViewController(root_);
        window_->makeKeyAndVisible();
        loop_->runUntilIdle();
        welcome_ = std::dynamic_pointer_cast<WelcomeViewController>(root_->current());
        ASSERT_TRUE(welcome_);
    }
    // Lets network answers arrive and virtual time pass until `done` holds.
    bool reach(const std::function<bool()>& done) {
        for (int turn = 0; turn < 60; ++turn) {
            if (step(done)) return true;
        }
        return done();
    }
    bool tabsShown() const { return static_cast<bool>(std::dynamic_pointer_cast<TabViewController>(root_->current())); }
    std::shared_ptr<EmergencyMessageViewController> emergency() const {
        return std::dynamic_pointer_cast<EmergencyMessageViewController>(root_->presentedViewController());
    }
    std::shared_ptr<LoginVC> signInScreen() const {
        auto stack = std::dynamic_pointer_cast<platform::NavigationController>(welcome_->presentedViewController());
        return stack ? std::dynamic_pointer_cast<LoginVC>(stack->topViewController()) : nullptr;
    }
    int requests(const char* key) const {
        const auto counters = sandbox_->counters();
        const auto found = counters.find(key);
        return found == counters.end() ? 0 : found->second;
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<AppDelegate> delegate_;
    std::shared_ptr<RootViewController> root_;
    std::shared_ptr<WelcomeViewController> welcome_;
    std::shared_ptr<MagFailureReports> failures_;
};

TEST_F(WelcomeRoad, AColdStartDownloadsTheConfigurationSignsTheDeviceInAndShowsTheTabs) {
    launch();
    ASSERT_TRUE(reach([&] { return tabsShown(); }));
    EXPECT_EQ(requests(kConfig), 1);
    EXPECT_EQ(requests(kMagSignIn), 1);
    ASSERT_TRUE(reach([&] { return !sandbox::clickReportsReceived(*sandbox_).empty(); }));
    const auto reports = sandbox::clickReportsReceived(*sandbox_);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].dump().find("launcher"), std::string::npos) << reports[0].dump();
    EXPECT_TRUE(SessionRepository::sharedInstance()->getMAGSession().has_value());
    EXPECT_FALSE(emergency());
}

TEST_F(WelcomeRoad, ANewerRequiredVersionStopsAtTheForcedUpdateScreenWithoutASignIn) {
    sandbox_->setVersionNum("999.0");
    launch();
    ASSERT_TRUE(reach([&] { return static_cast<bool>(emergency()); }));
    EXPECT_EQ(emergency()->messageType(), EmergencyMessageType::forceUpdate);
    loop_->advance(5);
    EXPECT_EQ(requests(kMagSignIn), 0);
    EXPECT_FALSE(tabsShown());
    EXPECT_TRUE(welcome_->buttonView()->isHidden()) << "no error under the forced update";
    EXPECT_EQ(failures_->count, 0);
}

// Each answer gets a cold start of its own: a maintenance screen dismissed in
// the same run restarts the road of the screen below it, whose device sign-in
// would then race the next answer's set-up.
TEST_F(WelcomeRoad, AMaintenanceAnswerOfEveryServerOpensTheMaintenanceScreen) {
    sandbox_->setMaintenance(true);
    launch();
    ASSERT_TRUE(reach([&] { return static_cast<bool>(emergency()); }));
    EXPECT_EQ(emergency()->messageType(), EmergencyMessageType::maintenance);
    EXPECT_TRUE(welcome_->buttonView()->isHidden()) << "no error text under the maintenance screen";
    EXPECT_TRUE(welcome_->pulseView()->isHidden());
    EXPECT_FALSE(tabsShown());
    EXPECT_EQ(failures_->count, 1) << "the configuration's failure is reported";
}

// The configuration arrived; the device sign-in alone answers "maintenance".
TEST_F(WelcomeRoad, AMaintenanceAnswerOfTheDeviceSignInOpensTheMaintenanceScreenOverTheLoadingRings) {
    const auto down = sandbox::RouteAnswers::error(503, "999", "The service is down for maintenance.");
    sandbox_->addFault({"GET", "/", down.status, down.body, false, 0, std::nullopt});
    launch();
    ASSERT_TRUE(reach([&] { return static_cast<bool>(emergency()); }));
    EXPECT_EQ(emergency()->messageType(), EmergencyMessageType::maintenance);
    EXPECT_TRUE(welcome_->buttonView()->isHidden()) << "no error text under the maintenance screen";
    EXPECT_FALSE(welcome_->pulseView()->isHidden());
    EXPECT_FALSE(tabsShown());
    EXPECT_EQ(failures_->count, 0) << "the device sign-in's maintenance answer is not reported";
}

TEST_F(WelcomeRoad, AnAccessDeniedOrUnsupportedCarrierAnswerAsksForASignInAndGoesOnAfterIt) {
    for (const char* mdn : {"5555550199", "5555559999"}) {
        SCOPED_TRACE(mdn);
        MDNRepository::sharedInstance()->setCurrentMDN(mdn);
        launch();
        ASSERT_TRUE(reach([&] { return static_cast<bool>(signInScreen()); }));
        EXPECT_TRUE(welcome_->pulseView()->isHidden()) << "the loading rings stop";
        EXPECT_TRUE(welcome_->buttonView()->isHidden()) << "no error text";
        auto login = signInScreen();
        ASSERT_TRUE(login->completionBlock());
        login->completionBlock()();
        ASSERT_TRUE(reach([&] { return tabsShown(); }));
    }
    EXPECT_EQ(failures_->count, 0) << "the sign-in road is not reported";
}

// Nothing was loaded in this run: the message of the failure's category and
// one button, which tries again.
TEST_F(WelcomeRoad, AnUnreachableServerShowsTheFailureWithATryAgainThatReachesTheTabsOnceTheServerIsBack) {
    const int port = sandbox_->port();
    sandbox_->stop();
    launch();
    ASSERT_TRUE(reach([&] { return !welcome_->buttonView()->isHidden(); }));
    ASSERT_TRUE(welcome_->errorLabel()->attributedText());
    const auto shown = welcome_->errorLabel()->attributedText()->string();
    EXPECT_FALSE(shown.empty());
    EXPECT_NE(shown, getLocalizedString("Welcomescreen.magfail"));
    EXPECT_FALSE(welcome_->button()->isHidden());
    EXPECT_TRUE(welcome_->leftButton()->isHidden());
    EXPECT_TRUE(welcome_->rightButton()->isHidden());
    EXPECT_TRUE(welcome_->pulseView()->isHidden());
    EXPECT_TRUE(welcome_->welcomeMessageLabel()->isHidden());
    EXPECT_EQ(failures_->count, 1);

    ASSERT_EQ(sandbox_->start(port), port);
    welcome_->button()->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_TRUE(welcome_->buttonView()->isHidden()) << "the road starts again";
    ASSERT_TRUE(reach([&] { return tabsShown(); }));
    EXPECT_EQ(requests(kMagSignIn), 1);
}

// The configuration arrived, the device sign-in failed for another reason:
// retry and sign-in, and a retry once the server answers again goes on.
TEST_F(WelcomeRoad, ADeviceSignInFailureAfterTheConfigurationOffersRetryAndSignIn) {
    sandbox_->addFault({"GET", "/", 500, std::string(R"({"errors":[{"code":"500-X"}]})"), false, 0, 1});
    launch();
    ASSERT_TRUE(reach([&] { return !welcome_->buttonView()->isHidden(); }));
    ASSERT_TRUE(welcome_->errorLabel()->attributedText());
    EXPECT_EQ(welcome_->errorLabel()->attributedText()->string(), getLocalizedString("Welcomescreen.magfail"));
    EXPECT_EQ(failures_->count, 1);
    EXPECT_FALSE(welcome_->leftButton()->isHidden());
    EXPECT_FALSE(welcome_->rightButton()->isHidden());
    EXPECT_TRUE(welcome_->button()->isHidden());

    welcome_->leftButton()->sendActions(platform::ControlEvent::touchUpInside);
    ASSERT_TRUE(reach([&] { return tabsShown(); })) << "the first attempt's error is not reused";
}

} // namespace welcome_road_tests
} // namespace veltro::testing
