#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace platform;

namespace user_notification_center_tests {

class RecordingDelegate : public UserNotificationCenter::Delegate {
public:
    void didReceive(const nlohmann::json& userInfo, std::function<void()> completion) override {
        taps.push_back(userInfo);
        if (completes) completion();
    }
    void willPresent(const nlohmann::json& userInfo, std::function<void(unsigned)> completion) override {
        presented.push_back(userInfo);
        completion(UserNotificationCenter::alert);
    }
    std::vector<nlohmann::json> taps;
    std::vector<nlohmann::json> presented;
    bool completes = true;
};

class UserNotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        Application::resetShared();
        UserNotificationCenter::resetCurrent();
        center = UserNotificationCenter::current();
        delegate = std::make_shared<RecordingDelegate>();
        center->setDelegate(delegate);
    }
    static UserNotificationCenter::Request notice(const std::string& id, double delay) {
        UserNotificationCenter::Request request;
        request.identifier = id;
        request.title = "Title " + id;
        request.delaySeconds = delay;
        request.userInfo = std::make_shared<const nlohmann::json>(nlohmann::json{{"id", id}});
        return request;
    }
    std::shared_ptr<TestRunLoop> loop;
    std::shared_ptr<UserNotificationCenter> center;
    std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(UserNotificationCenterTest, PermissionIsAnsweredLaterAsThePolicySays) {
    std::vector<bool> answers;
    center->requestAuthorization(UserNotificationCenter::alert, [&](bool granted, std::optional<std::string> error) {
        answers.push_back(granted);
        EXPECT_FALSE(error);
    });
    EXPECT_TRUE(answers.empty()) << "never inside the request";
    ASSERT_TRUE(loop->runUntil([&] { return answers.size() == 1; }, 5));
    center->setAuthorizationPolicy([](unsigned options) { return (options & UserNotificationCenter::badge) == 0; });
    center->requestAuthorization(UserNotificationCenter::alert | UserNotificationCenter::badge,
                                 [&](bool granted, std::optional<std::string> error) {
                                     answers.push_back(granted);
                                     EXPECT_TRUE(error);
                                 });
    ASSERT_TRUE(loop->runUntil([&] { return answers.size() == 2; }, 5));
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(center->authorizationRequests(), 2);
}

TEST_F(UserNotificationCenterTest, ANoticeFiresAfterItsDelayUnlessWithdrawnFirst) {
    center->add(notice("chat", 5));
    center->add(notice("other", 5));
    center->add(notice("chat", 5));  // replaces the pending one of the same id
    EXPECT_EQ(center->pendingRequests().size(), 2u);
    loop->advance(3);
    center->removePendingNotificationRequests({"chat"});
    loop->advance(3);
    ASSERT_EQ(center->deliveredNotifications().size(), 1u);
    EXPECT_EQ(center->deliveredNotifications()[0].identifier, "other");
    EXPECT_TRUE(center->pendingRequests().empty());
    // Delivered while the application is in front: the delegate says how to show it.
    ASSERT_EQ(delegate->presented.size(), 1u);
    EXPECT_EQ(delegate->presented[0]["id"], "other");
    EXPECT_EQ(center->lastPresentationOptions(), unsigned(UserNotificationCenter::alert));

    Application::shared()->setState(Application::State::background);
    center->add(notice("late", 1));
    loop->advance(2);
    EXPECT_EQ(center->deliveredNotifications().size(), 2u);
    EXPECT_EQ(delegate->presented.size(), 1u) << "nothing is presented in the background";
}

TEST_F(UserNotificationCenterTest, ATapAnswersWhetherTheDelegateCompleted) {
    EXPECT_TRUE(center->tap(nlohmann::json{{"a", 1}}));
    delegate->completes = false;
    EXPECT_FALSE(center->tap(nlohmann::json{{"a", 2}}));
    EXPECT_EQ(delegate->taps.size(), 2u);
    center->setDelegate({});
    EXPECT_FALSE(center->tap(nlohmann::json::object()));
}

class RegistrationDelegate : public Application::Delegate {
public:
    void didRegisterForRemoteNotifications(const std::string& token) override { tokens.push_back(token); }
    void didFailToRegisterForRemoteNotifications(const std::string& error) override { errors.push_back(error); }
    void applicationWillResignActive() override { calls.push_back("resign"); }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void applicationDidBecomeActive() override { calls.push_back("active"); }
    void applicationWillTerminate() override { calls.push_back("terminate"); }
    std::vector<std::string> tokens, errors, calls;
};

TEST_F(UserNotificationCenterTest, TheApplicationsDelegateHearsThePushServiceAndTheLifeCycle) {
    auto application = Application::shared();
    auto appDelegate = std::make_shared<RegistrationDelegate>();
    application->setDelegate(appDelegate);
    application->registerForRemoteNotifications();
    EXPECT_TRUE(appDelegate->errors.empty()) << "the answer comes later";
    loop->runUntilIdle();
    ASSERT_EQ(appDelegate->errors.size(), 1u) << "a desktop has no push service";
    application->setPushService([] { return Application::PushRegistration{std::string("\x01\x02", 2), {}}; });
    application->registerForRemoteNotifications();
    loop->runUntilIdle();
    EXPECT_EQ(appDelegate->tokens, (std::vector<std::string>{std::string("\x01\x02", 2)}));
    EXPECT_EQ(application->pushRegistrations(), 2);

    application->setState(Application::State::background);
    application->setState(Application::State::active);
    application->terminate();
    EXPECT_EQ(appDelegate->calls,
              (std::vector<std::string>{"resign", "background", "foreground", "active", "terminate"}));
}

} // namespace user_notification_center_tests
