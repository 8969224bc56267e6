/*
 * Runs the plans and services screen against scripted gateway answers and checks what is visible,
 * which screen is on top and which analytics events were recorded. The set-up describes two lines,
 * S1 and S2, with a plan and services each, and makes S1 the current one. A test opens the screen
 * through open(), changes the line, an answer or an error, and lets the loop run until idle before
 * it looks at the result. The current line is shared state outside the screen, and it decides
 * whose plan and services are shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/PlansAndServices/PlansAndServicesPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/PlansAndServices/PlansAndServicesViewController.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"
#include "VeltroUICommon/Managers/PlansAndServicesViewManager.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace plans_and_services_tests {

using nlohmann::json;
using platform::UIDriver;
using rizirara::testing::Answer;
using veltro::PlansAndServicesViewController;

// One plan of the plans answer, with the lines that use it. The ptn is put together from the id,
// so S1 gives 425555S1, which is not the 4255550101 of the subscription list. The plan is still
// found for the line, so the match rests on subscriptionId.
json plan(const std::string& id, const std::string& name, long long price, const std::vector<std::string>& lines) {
    json list = json::array();
    for (const auto& line : lines) list.push_back({{"subscriptionId", line}, {"ptn", "425555" + line}});
    return {{"planId", id},
            {"name", name},
            {"recurringCharge", price},
            {"features", json::array({{{"name", name + " talk and text"}, {"socCode", "F-" + id}}})},
            {"subscriptionList", list}};
}

// A services answer with a single service, whose name is the text that the tests look for on the
// page.
json services(const std::string& name) {
    return {
        {"subscriptionLevelServices", json::array({{{"socCode", "S-" + name}, {"name", name}, {"charge", "7.00"}}})}};
}

class PlansAndServicesTest : public veltro::testing::ScreenTest {
protected:
    // All answers have to be scripted before a test calls open(), which starts the loading. P1
    // belongs to S1 and P2 to S2, so the visible plan name tells which line the page is showing.
    void SetUp() override {
        ScreenTest::SetUp();
        json lines = json::array();
        lines.push_back(
            {{"id", "S1"}, {"ptn", "4255550101"}, {"nickName", "Alex"}, {"itemId", "I-S1"}, {"primary", true}});
        lines.push_back(
            {{"id", "S2"}, {"ptn", "4255550102"}, {"nickName", "Robin"}, {"itemId", "I-S2"}, {"primary", false}});
        fake->script(gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"),
                     Answer::respond(200, lines.dump()));
        fake->script(
            gateway(std::string("/api/digital/v1/accountplans/accounts/") + kAccount + "/plans"),
            Answer::respond(
                200,
                json::array({plan("P1", "Unlimited Plus", 70, {"S1"}), plan("P2", "Basic 2GB", 25, {"S2"})}).dump()));
        answerServices("S1", 200, services("Device protection").dump());
        answerServices("S2", 200, services("International calling").dump());
        // Makes S1 the current line. Without it the screen would have no line to match against the
        // plans.
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("S1", "4255550101", "I-S1");
    }

    // A test may call this again for a line that the set-up has already answered; the newer answer
    // is the one the screen then gets.
    void answerServices(const std::string& line, int status, const std::string& body) {
        fake->script(gateway(std::string("/api/digital/v1/sub/accounts/") + kAccount + "/subscriptions/" + line +
                             "/current-services"),
                     Answer::respond(status, body));
    }

    // Opens the screen from its storyboard, pushes it and waits for the first load. The check
    // inside is not fatal because the fatal gtest macros need a function that returns void, so
    // callers assert the result themselves.
    std::shared_ptr<PlansAndServicesViewController> open() {
        auto screen = std::dynamic_pointer_cast<PlansAndServicesViewController>(
            platform::Storyboard::named("PlansAndServices")->instantiateInitialViewController());
        EXPECT_TRUE(screen);
        if (screen) push(screen);
        loop->runUntilIdle();
        return screen;
    }

    // Error pages carry the page they stand for.
    int errorPages(const std::string& name) const {
        int count = 0;
        for (const auto& event : analytics->events) {
            const auto page = event.data.find("app.siteHirearchy");
            // An event without the page entry is passed over: the iterator is compared with end()
            // before its value is read. Each match adds 1, as true converts to 1.
            count += event.kind == "page" && page != event.data.end() && page->second.ends_with(name);
        }
        return count;
    }

    bool shows(const std::string& text) { return static_cast<bool>(UIDriver::findText(window, text)); }

    int events(const std::string& kind, const std::string& name) const {
        int count = 0;
        // Compares the end of the name, so a prefix in front of it does not matter.
        for (const auto& event : analytics->events) count += event.kind == kind && event.name.ends_with(name);
        return count;
    }
};

TEST_F(PlansAndServicesTest, ThePlanAndServicesOfThePickedLineShowOnTheReturnFromTheLineList) {
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(shows("Unlimited Plus"));
    EXPECT_TRUE(shows("Device protection"));
    EXPECT_EQ(events("page", "Plans And Services"), 1);

    auto selector = screen->presenter()->viewManager()->selector();
    ASSERT_TRUE(selector);
    // The tap goes to the selector's content view, which is where the recognizer sits.
    ASSERT_TRUE(UIDriver::tap(selector->contentView()));
    loop->runUntilIdle();
    EXPECT_EQ(events("action", "Clicked MDN Selector"), 1);
    auto lines = std::dynamic_pointer_cast<veltro::SubscribersViewController>(topScreen());
    ASSERT_TRUE(lines) << "the line list is pushed";
    ASSERT_TRUE(UIDriver::tapText(window, "Robin"));
    loop->runUntilIdle();
    // The very same screen object must be back on top, not a new one pushed over the list.
    ASSERT_EQ(topScreen(), screen);
    EXPECT_TRUE(shows("Basic 2GB"));
    EXPECT_TRUE(shows("International calling"));
    EXPECT_FALSE(shows("Unlimited Plus"));
    // The return counts as a second page view, on top of the one from opening.
    EXPECT_EQ(events("page", "Plans And Services"), 2);
}

TEST_F(PlansAndServicesTest, ALateAnswerForTheLineBeforeASwitchNeverReachesThePage) {
    // Replaces the quick answer of the set-up with one that is held back until releaseAll(), so
    // the first load cannot finish by itself.
    fake->script(
        gateway(std::string("/api/digital/v1/sub/accounts/") + kAccount + "/subscriptions/S1/current-services"),
        Answer::hold(Answer::respond(200, services("Device protection").dump())));
    auto screen = open();
    ASSERT_TRUE(screen);
    // Proves that the request for S1 is really waiting. Otherwise the late answer would never come
    // and the test would show nothing.
    ASSERT_EQ(fake->heldTasks().size(), 1u);

    // The line changes and the screen loads again before the first line's services answer.
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("S2", "4255550102", "I-S2");
    // Starts the second load by hand, while the first one is still open.
    screen->presenter()->presentScene();
    loop->runUntilIdle();
    EXPECT_TRUE(shows("Basic 2GB"));
    EXPECT_TRUE(shows("International calling"));

    // The answer for S1 arrives now, after the page has been filled for S2, and must be dropped.
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_TRUE(shows("International calling"));
    EXPECT_FALSE(shows("Device protection"));
}

TEST_F(PlansAndServicesTest, EveryReturnKeepsOneTapOnTheSelectorSoOneTapOpensOneList) {
    auto screen = open();
    ASSERT_TRUE(screen);
    auto selector = screen->presenter()->viewManager()->selector();
    ASSERT_TRUE(selector);
    // Three rounds, because a recognizer added on each return would pile up: the count below would
    // exceed 1 and one tap could open several lists.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(UIDriver::tap(selector->contentView()));
        loop->runUntilIdle();
        ASSERT_TRUE(std::dynamic_pointer_cast<veltro::SubscribersViewController>(topScreen()));
        ASSERT_TRUE(UIDriver::goBack(window));
        loop->runUntilIdle();
        ASSERT_EQ(topScreen(), screen);
    }
    int taps = 0;
    for (const auto& recognizer : selector->contentView()->gestureRecognizers()) {
        // Counts tap recognizers only; those of other kinds give a null cast and add 0.
        taps += std::dynamic_pointer_cast<platform::TapGestureRecognizer>(recognizer) != nullptr;
    }
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(events("action", "Clicked MDN Selector"), 3);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 2u) << "the tab's landing and this screen";
}

TEST_F(PlansAndServicesTest, AFailedLoadShowsItsErrorAndReportsViewServices) {
    // Only the services fail, while the plans still answer with 200. The plan name must stay
    // hidden all the same, so the page needs both answers before it shows anything.
    answerServices("S1", 503, R"({"errors":[{"code":"503_DOWN","message":"down"}]})");
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(shows("Unlimited Plus"));
    auto alert = std::dynamic_pointer_cast<platform::AlertController>(topMost());
    ASSERT_TRUE(alert) << "the error shows in an alert";
    EXPECT_EQ(errorPages("View Services"), 1);

    // Closing the alert leaves the screen.
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, veltro::getLocalizedString("OK")).ok());
    loop->runUntilIdle();
    // Checked on the stack as well: one controller is left, so the screen was taken off and not
    // covered by another.
    EXPECT_NE(topScreen(), screen);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
}

TEST_F(PlansAndServicesTest, APlanListWithoutTheCurrentLineShowsNothingNewAndNoError) {
    // The only plan left belongs to S2 while S1 is the current line. The answer is valid but has
    // no match, which must give an empty page and not an error.
    fake->script(gateway(std::string("/api/digital/v1/accountplans/accounts/") + kAccount + "/plans"),
                 Answer::respond(200, json::array({plan("P2", "Basic 2GB", 25, {"S2"})}).dump()));
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->stackView()->arrangedSubviews().empty());
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::AlertController>(topMost()));
    EXPECT_EQ(errorPages("View Services"), 0);
}

TEST_F(PlansAndServicesTest, ASelectorFailureShowsNoAlertIsReportedAsSelectUserAndAnExpiredSessionStillEnds) {
    auto screen = open();
    ASSERT_TRUE(screen);
    // The failure is handed straight to the presenter, after a normal load, so the page already
    // has content when it arrives.
    screen->presenter()->subscriberSelectorFailed(
        std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL));
    loop->runUntilIdle();
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::AlertController>(topMost()));
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(errorPages("Select User"), 1);
    // An ordinary error must leave the session alone. This also gives the check after the
    // authentication failure a known starting point.
    EXPECT_TRUE(veltro::SessionRepository::sharedInstance()->currentSession());

    // An authentication failure still ends the session, without an alert.
    screen->presenter()->subscriberSelectorFailed(
        std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_AUTH_FAIL));
    loop->runUntilIdle();
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::AlertController>(topMost()));
    EXPECT_FALSE(veltro::SessionRepository::sharedInstance()->currentSession());
    // The count goes from 1 to 2: the authentication failure is reported too, even though it ends
    // the session.
    EXPECT_EQ(errorPages("Select User"), 2);
}

} // namespace plans_and_services_tests
