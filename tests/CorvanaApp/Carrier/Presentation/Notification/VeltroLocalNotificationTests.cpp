/*
 * A local notice is followed here from its construction, through a fake notification centre, to
 * the same push handling that a remote message reaches. The fixture schedules notices, and the
 * tests then move the virtual clock and the application's state to have them delivered, shown or
 * opened. What an opened notice did is read from the root's deep link, the selected tab or the
 * notification manager's action. That manager and the current centre are shared by the whole
 * process, so both are set back around each test.
 */
#include "CorvanaApp/Carrier/Presentation/Notification/VeltroLocalNotification.hpp"

#include "CorvanaApp/Carrier/Presentation/XRK/XRKNotificationManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NotificationBannerView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace veltro_local_notification_tests {

using rizirara::AemActionTypes;
using veltro::TabViewController;
using veltro::VeltroLocalNotification;
using veltro::XRKNotificationManager;

// As the application delegate: notices in the foreground show as alerts, and
// an opened notice's payload goes to the push handling.
class ForwardingDelegate : public platform::UserNotificationCenterDelegate {
public:
    // The alert option is what makes the centre show a banner while the application is active; the
    // foreground test depends on this answer.
    void willPresent(platform::UserNotificationCenter&, const platform::NotificationRequest&,
                     std::function<void(std::uint32_t)> completion) override {
        completion(platform::kNotificationAlert);
    }
    void didReceive(platform::UserNotificationCenter&, const platform::NotificationRequest& request,
                    std::function<void()> completion) override {
        // The payload travels as text, so the manager parses the very string that the notice
        // built.
        XRKNotificationManager::sharedInstance().handlePushPayloadText(request.content.userInfo);
        completion();
    }
};

// An empty screen is enough for the "Welcome" scene, since the tests look at routing and not at
// its content.
class LocalScene : public veltro::AppBaseViewController {};

class VeltroLocalNotificationTest : public veltro::testing::ScreenTest {
protected:
    // The base goes first because the loop, window, root and tabs used by the tests come from it.
    // The manager is then cleared so that no action or link of an earlier test is taken for this
    // one's.
    void SetUp() override {
        ScreenTest::SetUp();
        XRKNotificationManager::sharedInstance().reset();
        center = std::make_shared<platform::FakeUserNotificationCenter>();
        platform::UserNotificationCenter::setCurrent(center);
        forwarding = std::make_shared<ForwardingDelegate>();
        center->setDelegate(forwarding);
        platform::Storyboard::registerScene(
            "Welcome", "Welcome", [] { return std::make_shared<LocalScene>(); }, true);
        platform::Application::shared()->setState(platform::Application::State::active);
    }
    void TearDown() override {
        // The fake centre is withdrawn before the base is torn down, so later tests do not find it
        // as the current one.
        platform::UserNotificationCenter::setCurrent(nullptr);
        XRKNotificationManager::sharedInstance().reset();
        ScreenTest::TearDown();
    }
    // Schedules a notice and drops it at once; answers the completion's word.
    std::vector<bool> schedule(double seconds, const std::string& id, AemActionTypes action, const std::string& link) {
        // The list is shared with the completion, which may therefore run after the notice itself
        // is gone. Returning the whole list shows how often the completion ran: a silent or
        // doubled answer fails as a wrong one does.
        auto answers = std::make_shared<std::vector<bool>>();
        VeltroLocalNotification::make(seconds, id, "Chat", "Your agent is waiting", action, link,
                                      [answers](bool scheduled) { answers->push_back(scheduled); })
            ->scheduleNotification();
        loop->runUntilIdle();
        return *answers;
    }

    std::shared_ptr<platform::FakeUserNotificationCenter> center;
    std::shared_ptr<ForwardingDelegate> forwarding;
};

TEST_F(VeltroLocalNotificationTest, ThePayloadHasTheFormOfAPush) {
    bool told = false;
    VeltroLocalNotification notice(5, "CHAT_LIVE_NOTIFICATION", "Chat", "Your agent is waiting",
                                   AemActionTypes::Webview, "", [&told](bool) { told = true; });
    // The completion the caller gave is the one the notice answers with.
    ASSERT_TRUE(notice.completionBlock());
    notice.completionBlock()(true);
    EXPECT_TRUE(told);
    // Parsing first makes the comparison independent of key order and spacing. The whole object is
    // compared, so an added key would fail, and an empty link has to stay as an empty "actionUrl".
    auto payload = veltro::JSONParser::parse(notice.userInfo());
    ASSERT_TRUE(payload);
    EXPECT_EQ(*payload, (nlohmann::json{{"actionItem", {{"actionType", "webview"}, {"actionUrl", ""}}},
                                        {"aps", {{"alert", {{"title", "Chat"}, {"body", "Your agent is waiting"}}}}}}));
}

TEST_F(VeltroLocalNotificationTest, TheChatNoticeTappedInTheBackgroundBecomesThePendingLink) {
    const std::string link = "https://www.veltro.example/app/chatpage";
    EXPECT_EQ(schedule(5, std::string(veltro::VeltroIdentifiers::ChatIdentifiers::CHAT_LIVE_NOTIFICATION),
                       AemActionTypes::Internal, link),
              std::vector<bool>{true});
    platform::Application::shared()->setState(platform::Application::State::background);
    // At 4.5 of the 5 seconds nothing may be delivered yet; one more second makes 5.5 and passes
    // the due time.
    loop->advance(4.5);
    EXPECT_TRUE(center->deliveredNotifications().empty());
    loop->advance(1);
    ASSERT_EQ(center->deliveredNotifications().size(), 1u);
    EXPECT_EQ(center->deliveredNotifications()[0].content.title, "Chat");
    EXPECT_EQ(center->deliveredNotifications()[0].content.subtitle, "");

    // Opening a notice brings the application forward through the inactive state, and the link
    // must be kept as pending on that path.
    platform::Application::shared()->setState(platform::Application::State::inactive);
    EXPECT_TRUE(center->openNotification("CHAT_LIVE_NOTIFICATION"));
    loop->runUntilIdle();
    EXPECT_EQ(root->deepLink(), link);
}

TEST_F(VeltroLocalNotificationTest, InTheForegroundTheBannerOpensTheNoticesLink) {
    schedule(2, "RESERVE", AemActionTypes::Internal, "https://www.veltro.example/usage/");
    // The clock stops exactly on the interval of 2 seconds, so a notice has to be delivered at its
    // due time and not just after it.
    loop->advance(2);
    auto banner = center->banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->titleLabel()->text(), "Chat");
    EXPECT_TRUE(platform::UIDriver::tapText(window, "Open"));
    loop->runUntilIdle();
    // The usage link is followed at once to its tab, and opening the notice also takes the banner
    // away.
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_USAGE);
    EXPECT_FALSE(center->banner());
}

TEST_F(VeltroLocalNotificationTest, ACallNoticeOnlyWritesItsDebugLine) {
    schedule(1, "CALL", AemActionTypes::Call, "tel:5555550100");
    platform::Application::shared()->setState(platform::Application::State::background);
    loop->advance(1);
    EXPECT_TRUE(center->openNotification("CALL"));
    loop->runUntilIdle();
    // The action was received and recorded, yet neither a URL was opened nor a deep link left
    // behind.
    EXPECT_EQ(XRKNotificationManager::sharedInstance().action(), AemActionTypes::Call);
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());
    EXPECT_FALSE(root->deepLink());
}

TEST_F(VeltroLocalNotificationTest, SchedulingTwiceKeepsTheSecondAndARefusalAnswersFalse) {
    schedule(5, "SURVEY", AemActionTypes::Internal, "https://www.veltro.example/first");
    schedule(9, "SURVEY", AemActionTypes::Internal, "https://www.veltro.example/second");
    // Requests are keyed by identifier: the second "SURVEY" replaces the first, so one remains,
    // with the second link and the interval of 9.
    auto pending = center->pendingNotificationRequests();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_NE(pending[0].content.userInfo.find("second"), std::string::npos);
    EXPECT_EQ(pending[0].timeInterval, 9);

    // An interval of zero is refused, and the caller still gets its one answer.
    EXPECT_EQ(schedule(0, "NOW", AemActionTypes::Internal, ""), std::vector<bool>{false});
    center->refuseRequests(platform::NotificationError{"denied"});
    EXPECT_EQ(schedule(5, "LATER", AemActionTypes::Internal, ""), std::vector<bool>{false});
    // The one request left is the earlier "SURVEY"; neither "NOW" nor "LATER" was added.
    EXPECT_EQ(center->pendingNotificationRequests().size(), 1u);
}

} // namespace veltro_local_notification_tests
