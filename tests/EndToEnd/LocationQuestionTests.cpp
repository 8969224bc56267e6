#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferencePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Data/UserPreferences/UserPreferenceRepositoryImpl.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"

namespace veltro::testing {
namespace location_question_tests {

using nlohmann::json;
using platform::UIDriver;

constexpr const char* kAccount = "100000001";
constexpr const char* kLine = "SUB-100000001-01";
constexpr const char* kDescription = "We use your location to improve coverage. See our Privacy Policy.";

// The location-sharing question against the Sandbox, on the device session
// of account 100000001: presented in its own navigation stack over a screen,
// as the welcome screen shows it.
class LocationQuestion : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        std::ofstream(resources_ / "Localizable_en.json")
            << R"({"LocationPreference.OptIn.Description": ")" << kDescription << R"(",
                  "LocationPreference.OptIn.Description.LinkText": "Privacy Policy", "Continue": "Continue"})";
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // The Sandbox's campaign counts as seen: no campaign screen comes over the question.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        window_ = std::make_shared<platform::Window>();
        below_ = std::make_shared<AppBaseViewController>();
        window_->setRootViewController(platform::NavigationController::make(below_));
        window_->makeKeyAndVisible();
        delegate_ = std::make_shared<AppDelegate>();
        delegate_->setWindow(window_);
        AppDelegate::setShared(delegate_);
        loop_->runUntilIdle();
    }
    void TearDown() override {
        AppDelegate::setShared(nullptr);
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }

    std::shared_ptr<LocationPreferenceViewController> ask() {
        auto question = std::dynamic_pointer_cast<LocationPreferenceViewController>(
            Utils::getStoryboardInitialViewController(LocationPreferenceViewController::kStoryboard));
        if (!question) return nullptr;
        question->setCompletionBlock([this] { ++completions_; });
        below_->present(platform::NavigationController::make(question), false);
        loop_->runUntilIdle();
        return question;
    }
    // What the Sandbox keeps for the line: LocationQoS and timestamp; null when nothing.
    json kept() const {
        const auto preferences = sandbox_->documents().get(kAccount, "preferences");
        return preferences && preferences->contains(kLine) ? (*preferences)[kLine] : json();
    }
    std::string preferencePath() const {
        return std::string("/api/digital/mobile/v1/locationandagoop/accounts/") + kAccount + "/subscriptions/" + kLine +
               "/updtcustpreferences";
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<AppBaseViewController> below_;
    std::shared_ptr<AppDelegate> delegate_;
    int completions_ = 0;
};

// Sharing turned on, a visit to the privacy page and back, "Continue": the
// Sandbox keeps yes for the current line and the question is gone.
TEST_F(LocationQuestion, YesGivenAfterAVisitToThePrivacyPageReachesTheServer) {
    rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId(kLine);
    auto question = ask();
    ASSERT_TRUE(question);
    ASSERT_TRUE(UIDriver::toggle(question->presenter()->preferenceSwitch()).ok());
    auto description = UIDriver::findText<platform::TextView>(window_, kDescription);
    ASSERT_TRUE(description);
    ASSERT_TRUE(UIDriver::tapLink(description.view, "").ok());
    loop_->runUntilIdle();
    ASSERT_TRUE(std::dynamic_pointer_cast<WebViewController>(question->navigationController()->topViewController()));
    ASSERT_TRUE(UIDriver::goBack(window_).ok());
    loop_->runUntilIdle();
    EXPECT_TRUE(question->presenter()->preferenceSwitch()->isOn());

    ASSERT_TRUE(UIDriver::tapText(window_, "Continue").ok());
    // The Sandbox keeps the answer before its reply reaches the application.
    waitFor([&] { return !kept().is_null() && !rizirara::UserPreferenceRepositoryImpl::pendingPreference(); });
    EXPECT_EQ(kept()["LocationQoS"], true);
    EXPECT_EQ(sandbox_->requestCount("PUT", preferencePath()), 1);
    EXPECT_TRUE(platform::UserDefaults::standard()->boolForKey("LocationSDKPreference"));
    EXPECT_EQ(delegate_->locationSDKStarts(), 1);
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(below_->presentedViewController());
    EXPECT_FALSE(rizirara::UserPreferenceRepositoryImpl::pendingPreference());
}

} // namespace location_question_tests
} // namespace veltro::testing
