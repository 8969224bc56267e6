/*
 * Drives the location-sharing question from its storyboard scene to the delivery of the answer,
 * against a fake gateway, a fake location provider and a loop whose clock the tests advance. The
 * fixture presents the question over the tabs; a tap on "Continue" must then store the answer,
 * start the framework on a yes, send the answer or leave it pending, run the completion block and
 * dismiss the stack. The tests differ in what is in place at that tap: whether the subscriber line
 * is set, how the gateway replies, and which screen presented the question. Results are read back
 * from the user defaults, the pending preference, the recorded requests and the analytics events.
 */
#include "tests/CorvanaApp/support/ScreenTest.hpp"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferencePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Location/LocationProvider.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Data/UserPreferences/UserPreferenceRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro::testing {
namespace location_preference_view_controller_tests {

using platform::UIDriver;
using rizirara::testing::Answer;

// Becomes the subscription segment of the delivery link, so a test that sets it as the current
// line gets requests which deliveries() recognises.
constexpr const char* kLine = "SUB-7";
// The tail of the analytics page name; a switch action adds " Checked" or " Unchecked" to the same
// name.
constexpr const char* kPage = "Location and Customer Data Analysis (Location SDK)";

// The question as the welcome screen asks it: the storyboard's first scene at
// the root of a navigation stack presented over the application, with a
// completion block that counts its runs.
class LocationPreferenceTest : public ScreenTest {
protected:
    // The configuration and the strings are in place before any question is built, since the
    // screen takes its privacy link and its texts from them. The "/privacy" set here is the ending
    // the web page's link is checked for later.
    void SetUp() override {
        ScreenTest::SetUp();
        ConfigManager::setConfigurationDict({{"privacy_policy_url", "/privacy"}});
        // The explanation holds its link text once.
        std::ofstream(resources / "Localizable_en.json") << R"({
            "LocationPreference.OptIn.Description": "We use your location to improve coverage. See our Privacy Policy.",
            "LocationPreference.OptIn.Description.LinkText": "Privacy Policy",
            "Continue": "Continue"})";
    }

    // Gives null when the storyboard's first scene is of another class, so callers assert the
    // result before using it. The block is set before the presentation, and the loop is drained so
    // that the question is fully shown on return.
    std::shared_ptr<LocationPreferenceViewController> ask() {
        auto question = std::dynamic_pointer_cast<LocationPreferenceViewController>(
            Utils::getStoryboardInitialViewController(LocationPreferenceViewController::kStoryboard));
        if (!question) return nullptr;
        navigation = platform::NavigationController::make(question);
        question->setCompletionBlock([count = completionCount] { ++*count; });
        tabs->present(navigation, false);
        loop->runUntilIdle();
        return question;
    }
    // Asks the presenter afresh on each call, because the content can be rebuilt with a new
    // switch; a pointer kept from an earlier call may be to one that is no longer shown.
    std::shared_ptr<platform::Switch> shownSwitch(const LocationPreferenceViewController& question) const {
        auto presenter = question.presenter();
        return presenter ? presenter->preferenceSwitch() : nullptr;
    }
    // Stops before the query, so one scripted reply and one filter match both a yes and a no,
    // whatever the timestamp.
    std::string preferenceURLPrefix() const {
        return gateway(std::string("/api/digital/mobile/v1/locationandagoop/accounts/") + kAccount +
                       "/subscriptions/" + kLine + "/updtcustpreferences");
    }
    // The links of the deliveries of the answer, in order.
    std::vector<std::string> deliveries() const {
        std::vector<std::string> urls;
        for (const auto& request : fake->requests()) {
            // rfind with position 0 can match only at the start, which makes it a starts-with
            // check: a link that holds the prefix further along is not counted.
            if (request.url.rfind(preferenceURLPrefix(), 0) == 0) urls.push_back(request.url);
        }
        return urls;
    }
    static std::optional<bool> storedAnswer() {
        auto defaults = platform::UserDefaults::standard();
        // boolForKey gives false for a missing key too, so the key is looked up first; an empty
        // result means no answer was stored, which differs from a stored no.
        if (!defaults->object("LocationSDKPreference")) return std::nullopt;
        return defaults->boolForKey("LocationSDKPreference");
    }
    std::vector<std::string> eventNames(const std::string& kind) const {
        std::vector<std::string> names;
        for (const auto& event : analytics->events) {
            if (event.kind == kind) names.push_back(event.name);
        }
        return names;
    }

    std::shared_ptr<platform::NavigationController> navigation;
    // Shared with the completion blocks handed out, which may outlive the fixture.
    std::shared_ptr<int> completionCount = std::make_shared<int>(0);
};

// The user turns sharing on, reads the privacy policy and comes back: the
// rebuilt question still shows the switch on, and "Continue" records yes,
// starts the framework, sends yes for the account's line and moves on.
TEST_F(LocationPreferenceTest, ContinueRecordsTheSwitchAsLeftAfterAVisitToThePrivacyPage) {
    // The line is set before the question is answered, so the delivery can go out at the tap on
    // "Continue" instead of waiting.
    rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId(kLine);
    fake->scriptPrefix(preferenceURLPrefix(), Answer::respond(200, ""));
    auto location = std::make_shared<platform::FakeLocationProvider>();
    platform::LocationProvider::setShared(location);
    auto question = ask();
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->navigationItem().hidesBackButton());
    EXPECT_TRUE(question->navigationItem().rightBarButtonItems().empty());
    auto first = shownSwitch(*question);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isOn()) << "off at first";

    // Three flips from off give on, off, on: the switch ends on, and both action names are seen,
    // in the order they happened.
    ASSERT_TRUE(UIDriver::toggle(first).ok());
    ASSERT_TRUE(UIDriver::toggle(first).ok());
    ASSERT_TRUE(UIDriver::toggle(first).ok());
    const std::string flip = std::string("MyVeltroApp : Settings : ") + kPage;
    EXPECT_EQ(eventNames("action"), (std::vector<std::string>{flip + " Checked", flip + " Unchecked", flip + " Checked"}));

    auto description = UIDriver::findText<platform::TextView>(
        window, getLocalizedString("LocationPreference.OptIn.Description"));
    ASSERT_TRUE(description);
    const auto tapped = UIDriver::tapLink(description.view, "");
    ASSERT_TRUE(tapped.ok()) << tapped.reason();
    loop->runUntilIdle();
    auto privacy = std::dynamic_pointer_cast<WebViewController>(navigation->topViewController());
    ASSERT_TRUE(privacy) << "the privacy policy opens in the in-app web page";
    EXPECT_TRUE(privacy->url().value_or("").ends_with("/privacy"));
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty()) << "nothing opens outside";

    const auto back = UIDriver::goBack(navigation);
    ASSERT_TRUE(back.ok()) << back.reason();
    loop->runUntilIdle();
    auto rebuilt = shownSwitch(*question);
    ASSERT_TRUE(rebuilt);
    // Compares pointers, not states. The test still holds the first switch, so its address cannot
    // be reused and a different pointer does mean a new object.
    EXPECT_NE(rebuilt, first) << "the content was built again";
    EXPECT_TRUE(rebuilt->isOn()) << "the switch stays as the user left it";
    const auto pages = eventNames("page");
    // The page name is the action name without its suffix, and the match is exact, so the three
    // flips are not counted here. The two are the first showing and the return from the privacy
    // page.
    EXPECT_EQ(std::count(pages.begin(), pages.end(), flip), 2) << "the page is reported at each showing";

    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Continue")).ok());
    loop->runUntilIdle();
    // An optional compared with a bool: an answer that was not stored at all fails the check just
    // as a no would.
    EXPECT_EQ(storedAnswer(), true);
    EXPECT_EQ(delegate->locationSDKStarts(), 1);
    EXPECT_EQ(location->authorizationRequestCount(), 1) << "the start read the yes stored before it";
    // The provider is shared by the whole process, so the fake is taken out once its count is
    // read, ahead of the assertions below that can leave the test early.
    platform::LocationProvider::setShared(nullptr);
    EXPECT_EQ(*completionCount, 1);
    EXPECT_FALSE(tabs->presentedViewController()) << "the question's stack is dismissed";
    const auto sent = deliveries();
    // Has to stop the test when it fails, since the next line indexes the first delivery.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("LocationQoS=True"), std::string::npos);
    EXPECT_FALSE(rizirara::UserPreferenceRepositoryImpl::pendingPreference()) << "accepted";
    ASSERT_FALSE(analytics->events.empty());
    const auto& tap = analytics->events.back();
    EXPECT_TRUE(tap.name.ends_with("MyVeltroApp : Settings : Location and Customer Data Analysis Continue")) << tap.name;
    EXPECT_EQ(tap.data.at("app.nonOfferImpression"), "Location SDK Checked");
}

// The start-up's next step replaces the welcome screen that presented the
// question: the question still leaves the window.
TEST_F(LocationPreferenceTest, TheQuestionLeavesEvenWhenTheScreenBelowIsReplacedFirst) {
    auto welcome = std::make_shared<AppBaseViewController>();
    root->switchToViewController(welcome);
    auto question = std::dynamic_pointer_cast<LocationPreferenceViewController>(
        Utils::getStoryboardInitialViewController(LocationPreferenceViewController::kStoryboard));
    ASSERT_TRUE(question);
    // The swap runs from the completion block, so the screen that presented the question is
    // replaced while the question is still being closed.
    question->setCompletionBlock([this] { root->switchToViewController(tabs); });
    welcome->present(platform::NavigationController::make(question), false);
    loop->runUntilIdle();
    // Drops the test's own references, so that from here only the shown screens and what they hold
    // keep the two alive. A dismissal that relied on the test owning them would fail.
    welcome.reset();
    question.reset();

    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Continue")).ok());
    loop->runUntilIdle();
    EXPECT_EQ(root->currentViewController(), tabs);
    EXPECT_FALSE(UIDriver::findText(window, getLocalizedString("Continue"))) << "the question is gone";
    // A leftover presentation could still cover the tabs although the root shows them, so the top
    // screen is also checked for taking touches.
    EXPECT_TRUE(UIDriver::canInteract(*topScreen()->view())) << "the tab's screen is within reach";
}

// Before the line is known the answer waits as the pending one, stamped when
// it was given; the first screen shown once the line is known delivers it.
TEST_F(LocationPreferenceTest, AnAnswerGivenBeforeTheLineIsKnownIsDeliveredLater) {
    auto question = ask();
    ASSERT_TRUE(question);
    // Read right before the tap, with no clock advance in between, so the stamp of the pending
    // answer can be compared for equality.
    const auto answeredAt = loop->clock()->now();
    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Continue")).ok());
    loop->runUntilIdle();
    // The switch was not touched, so "Continue" stores a no. A missing answer would fail here, as
    // an empty optional does not equal false.
    EXPECT_EQ(storedAnswer(), false);
    EXPECT_EQ(delegate->locationSDKStarts(), 0) << "no: the framework is not started";
    EXPECT_EQ(*completionCount, 1);
    EXPECT_EQ(requestsTo(gateway("/api/digital/mobile/v1/locationandagoop")), 0) << "nothing is sent without a line";
    auto pending = rizirara::UserPreferenceRepositoryImpl::pendingPreference();
    ASSERT_TRUE(pending) << "the answer is kept, not lost";
    EXPECT_EQ(pending->preference, false);
    EXPECT_EQ(pending->timeStamp, toUnixFormat(answeredAt));
    EXPECT_EQ(analytics->events.back().data.at("app.nonOfferImpression"), "Location SDK Unchecked");

    // An hour passes between answer and delivery. With the answer given at T, a stamp taken on
    // sending would read T + 3600, so the check for T below tells the two apart.
    loop->advance(3600);
    rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId(kLine);
    fake->scriptPrefix(preferenceURLPrefix(), Answer::respond(200, ""));
    // Any screen of the base class will do: showing it is what sets off the pending delivery,
    // without the question being asked again.
    push(std::make_shared<AppBaseViewController>());
    loop->runUntilIdle();
    const auto sent = deliveries();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("LocationQoS=False&timestamp=" + toUnixFormat(answeredAt)), std::string::npos);
    EXPECT_FALSE(rizirara::UserPreferenceRepositoryImpl::pendingPreference()) << "delivered";
}

// A refused delivery is only logged: the answer stays stored and pending and
// the question closes as usual.
TEST_F(LocationPreferenceTest, AFailedDeliveryKeepsTheAnswerPendingAndClosesTheQuestion) {
    rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId(kLine);
    fake->scriptPrefix(preferenceURLPrefix(), Answer::respond(503, R"({"errors":[{"code":"503"}]})"));
    auto question = ask();
    ASSERT_TRUE(question);
    // One flip makes the answer a yes, so the stored and pending values below cannot be mistaken
    // for those of an untouched switch.
    ASSERT_TRUE(UIDriver::toggle(shownSwitch(*question)).ok());
    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Continue")).ok());
    loop->runUntilIdle();
    EXPECT_EQ(storedAnswer(), true);
    auto pending = rizirara::UserPreferenceRepositoryImpl::pendingPreference();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->preference, true);
    EXPECT_EQ(*completionCount, 1);
    EXPECT_FALSE(tabs->presentedViewController());
    EXPECT_FALSE(shownAlert()) << "the user sees nothing of it";
}

} // namespace location_preference_view_controller_tests
} // namespace veltro::testing
