/*
 * Follows notices through FakeUserNotificationCenter on the virtual clock: requested, pending,
 * delivered, shown as a banner and opened. The fixture prepares a fresh loop, a reset application,
 * a visible key window and the fake as the current center. Tests then add local requests or hand
 * in remote ones and advance the loop to let time pass. RecordingDelegate logs what was presented
 * and opened, and its options decide whether a banner appears.
 */
#include "Platform/UI/UserNotificationCenter.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NotificationBannerView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace user_notification_center_tests {

using namespace platform;

// Shows every notice as an alert and records what was opened.
class RecordingDelegate : public UserNotificationCenterDelegate {
public:
    void willPresent(UserNotificationCenter&, const NotificationRequest& request,
                     std::function<void(std::uint32_t)> completion) override {
        presented.push_back(request.identifier);
        // Answers within the call, so a test can look for the banner right after the notice came
        // in, without running the loop.
        completion(options);
    }
    void didReceive(UserNotificationCenter&, const NotificationRequest& request,
                    std::function<void()> completion) override {
        // Logs the payload and not the identifier, which shows that the content survived the way
        // from request to opening.
        opened.push_back(request.content.userInfo);
        completion();
    }
    // A test changes this to present a notice without a banner.
    std::uint32_t options = kNotificationAlert;
    std::vector<std::string> presented;
    std::vector<std::string> opened;
};

class UserNotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        Application::resetShared();
        window = std::make_shared<Window>();
        window->setRootViewController(std::make_shared<ViewController>());
        window->makeKeyAndVisible();
        center = std::make_shared<FakeUserNotificationCenter>();
        // The current center is shared by the whole process, so TearDown withdraws it again.
        UserNotificationCenter::setCurrent(center);
        delegate = std::make_shared<RecordingDelegate>();
        center->setDelegate(delegate);
    }
    void TearDown() override { UserNotificationCenter::setCurrent(nullptr); }

    // A delay of zero is fine for a notice handed in as remote, but add() gets an error for it.
    // "Chat" and "An agent replied" are the texts the banner later shows as title and body.
    static NotificationRequest notice(const std::string& id, double seconds, const std::string& payload = "{}") {
        return {id, {"Chat", "", "An agent replied", payload}, seconds, false};
    }
    // Adds the request; answers what its completion said once the loop ran.
    std::optional<std::optional<NotificationError>> add(NotificationRequest request) {
        // The outer optional tells whether the completion ran, the inner one whether it carried an
        // error. Empty outside means no answer, empty inside means the request was accepted.
        std::optional<std::optional<NotificationError>> answer;
        center->add(std::move(request), [&answer](std::optional<NotificationError> error) { answer = error; });
        // The completion writes to a local variable, so the loop has to run before this returns.
        // Running until idle does not let a notice's delay pass: a request for 5 seconds is still
        // pending afterwards.
        loop->runUntilIdle();
        return answer;
    }
    std::vector<std::string> pendingIds() const {
        std::vector<std::string> ids;
        // Joins identifier and payload, as in "CHAT@second", so that a replacement can be told
        // from the request it replaced under the same identifier.
        for (const auto& r : center->pendingNotificationRequests()) ids.push_back(r.identifier + "@" + r.content.userInfo);
        return ids;
    }

    std::shared_ptr<TestRunLoop> loop;
    std::shared_ptr<Window> window;
    std::shared_ptr<FakeUserNotificationCenter> center;
    std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(UserNotificationCenterTest, ALocalNoticeIsDeliveredWhenItsDelayHasPassedOnTheVirtualClock) {
    Application::shared()->setState(Application::State::background);
    auto answer = add(notice("CHAT", 5, R"({"n":1})"));
    ASSERT_TRUE(answer);
    // The completion ran and brought no error.
    EXPECT_FALSE(*answer);
    loop->advance(4.9);
    EXPECT_TRUE(center->deliveredNotifications().empty());
    EXPECT_EQ(pendingIds(), std::vector<std::string>{R"(CHAT@{"n":1})"});
    // 4.9 and 0.2 make 5.1 seconds, just past the delay of 5.
    loop->advance(0.2);
    ASSERT_EQ(center->deliveredNotifications().size(), 1u);
    EXPECT_TRUE(center->pendingNotificationRequests().empty());
    // In the background nothing is shown in the window.
    EXPECT_TRUE(delegate->presented.empty());
    EXPECT_FALSE(center->banner());

    EXPECT_TRUE(center->openNotification("CHAT"));
    EXPECT_EQ(delegate->opened, std::vector<std::string>{R"({"n":1})"});
    // Opening uses the notice up, so a second opening finds nothing.
    EXPECT_FALSE(center->openNotification("CHAT"));
}

TEST_F(UserNotificationCenterTest, ARequestWithAPendingIdentifierTakesItsPlaceAndRemovalWithdrawsIt) {
    add(notice("CHAT", 5, "first"));
    add(notice("CHAT", 8, "second"));
    add(notice("SURVEY", 3));
    EXPECT_EQ(pendingIds(), (std::vector<std::string>{"CHAT@second", "SURVEY@{}"}));
    loop->advance(6);
    // At 6 seconds the survey, due at 3, has been delivered. The first chat request would have
    // been due at 5; that it did not arrive shows it was replaced, and the second is due at 8.
    EXPECT_EQ(pendingIds(), std::vector<std::string>{"CHAT@second"});
    // An identifier with no pending request is passed over and does not keep the others from being
    // removed.
    center->removePendingNotificationRequests({"CHAT", "unknown"});
    loop->advance(10);
    ASSERT_EQ(center->deliveredNotifications().size(), 1u);
    EXPECT_EQ(center->deliveredNotifications()[0].identifier, "SURVEY");
}

TEST_F(UserNotificationCenterTest, RefusedRequestsAreAnsweredWithAnErrorAndNeverDelivered) {
    for (double seconds : {0.0, -1.0}) {
        auto answer = add(notice("NOW", seconds));
        // Both levels must be filled: the completion ran, and it brought an error.
        ASSERT_TRUE(answer && *answer) << seconds;
    }
    // From here even a request with a valid delay is refused, with the error given.
    center->refuseRequests(NotificationError{"not allowed"});
    auto refused = add(notice("LATER", 5));
    ASSERT_TRUE(refused && *refused);
    EXPECT_EQ((*refused)->description, "not allowed");
    // Far beyond the 5 seconds asked for, so a refused request that had been kept would show up
    // here.
    loop->advance(30);
    EXPECT_TRUE(center->pendingNotificationRequests().empty());
    EXPECT_TRUE(center->deliveredNotifications().empty());
}

TEST_F(UserNotificationCenterTest, TheAuthorisationAnswerIsTheScriptedOneOnALaterTurn) {
    center->setAuthorizationAnswer(false, NotificationError{"denied"});
    std::optional<bool> granted;
    center->requestAuthorization(kNotificationAlert | kNotificationSound | kNotificationBadge,
                                 [&granted](bool answer, std::optional<NotificationError> error) {
                                     granted = answer && !error;
                                 });
    // Still empty: the answer does not come within the call that asks for it.
    EXPECT_FALSE(granted);
    loop->runUntilIdle();
    // An empty optional is not equal to false, so this also proves that the callback ran.
    EXPECT_EQ(granted, false);
    EXPECT_EQ(center->authorizationRequests(), 1);
    EXPECT_EQ(center->lastAuthorizationOptions(), kNotificationAlert | kNotificationSound | kNotificationBadge);
}

TEST_F(UserNotificationCenterTest, InTheForegroundAnAlertShowsABannerThatOpensTheNoticeOrGoesAway) {
    center->receiveRemoteNotification(notice("PUSH-1", 0, "payload-1"));
    auto banner = center->banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->superview(), window);
    EXPECT_EQ(banner->titleLabel()->text(), "Chat");
    EXPECT_EQ(banner->bodyLabel()->text(), "An agent replied");
    // The tap finds the button by its text in the window, as the banner is a subview of the window
    // itself.
    EXPECT_TRUE(UIDriver::tapText(window, "Open"));
    EXPECT_EQ(delegate->opened, std::vector<std::string>{"payload-1"});
    EXPECT_FALSE(center->banner());
    // The local pointer keeps the banner alive, so it can be checked that it left the window and
    // not just the center.
    EXPECT_FALSE(banner->superview());

    // Unopened, the banner leaves after its time; the notice stays delivered.
    center->receiveRemoteNotification(notice("PUSH-2", 0));
    ASSERT_TRUE(center->banner());
    loop->advance(UserNotificationCenter::kBannerSeconds + 0.1);
    EXPECT_FALSE(center->banner());
    // The first notice went when it was opened, so the one left is the second, whose banner ran
    // out unopened.
    EXPECT_EQ(center->deliveredNotifications().size(), 1u);

    // A delegate that answers without the alert option shows nothing.
    delegate->options = kNotificationSound;
    center->receiveRemoteNotification(notice("PUSH-3", 0));
    EXPECT_FALSE(center->banner());
    // The third notice is in the log although no banner came: the delegate is asked first, and its
    // answer decides.
    EXPECT_EQ(delegate->presented, (std::vector<std::string>{"PUSH-1", "PUSH-2", "PUSH-3"}));
}

} // namespace user_notification_center_tests
