/*
 * Exercises the emergency page in its three uses: a forced update, maintenance and a feature that
 * is not supported. The first two are presented from the root, and the third is placed on a
 * navigation stack. The calls under test are static and share one kept instance, so the tests
 * follow how a page that is up affects the next call. Version tests set the running and the
 * configured version before asking, and presentation is checked after the loop has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace emergency_message_view_controller_tests {

class EmergencyMessageTest : public ScreenTest {
protected:
    // Changes only the app version in the device information; the forced update test compares it
    // with the configured one.
    static void runVersion(const std::string& version) {
        changeDevice([&version](platform::DeviceInfo& info) {
            info.infoDictionary["CFBundleShortVersionString"] = version;
        });
    }
    static void configureVersion(const std::string& version) {
        ConfigManager::setConfigurationDict({{"version_num", version}});
    }
    // Counts the page reports so far. The tests compare two counts, so reports made earlier in a
    // test do no harm.
    int forceUpdatePages() const {
        int count = 0;
        for (const auto& event : analytics->events) count += event.kind == "page" && event.name.find("Force Update") != std::string::npos;
        return count;
    }
    // Looks only at what the root presents. A notice pushed on a stack is not found here and has
    // to be read from the top screen.
    std::shared_ptr<EmergencyMessageViewController> shownEmergency() const {
        return std::dynamic_pointer_cast<EmergencyMessageViewController>(root->presentedViewController());
    }
};

TEST_F(EmergencyMessageTest, TheForcedUpdateTestComparesVersionsPartByPartAsNumbers) {
    struct Case {
        const char* configured;
        const char* running;
        bool update;
    };
    // The first part that differs decides: "10.3" beats "10.2.5" on 3 against 2, and "10.2" is
    // older than "10.10" because 2 is less than 10. A missing part equals zero, and outer blanks
    // are ignored. "11.0-beta" wins on its first part, while "10.3-beta" asks for nothing because
    // the part that would decide is no plain number. An empty version on either side gives no
    // update.
    const Case cases[] = {
        {"10.3", "10.2.5", true},      {"10.2", "10.10", false},   {"10.2.0", "10.2", false},
        {" 10.3\t", "10.2", true},     {"11.0-beta", "10.2", true}, {"10.3-beta", "10.2", false},
        {"10.x", "10.2", false},       {"10.3", "", false},         {"", "10.2", false},
        {"10.2", "10.2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.configured) + " against " + c.running);
        runVersion(c.running);
        configureVersion(c.configured);
        // The result is known at once, but the page only counts as presented after the loop has
        // run, so both are checked.
        EXPECT_EQ(EmergencyMessageViewController::showForceUpdateIfNeeded(), c.update);
        loop->runUntilIdle();
        EXPECT_EQ(static_cast<bool>(shownEmergency()), c.update);
        if (auto shown = shownEmergency()) {
            // Each case needs a free root: a page left up would make the next case see an update
            // that it did not cause.
            shown->dismissSelf();
            loop->runUntilIdle();
        }
    }
}

TEST_F(EmergencyMessageTest, AForcedUpdateStaysAndEachLaterTestOnlyReportsItsPageAgain) {
    runVersion("5.10.0");
    configureVersion("6.0");
    EXPECT_TRUE(EmergencyMessageViewController::showForceUpdateIfNeeded());
    loop->runUntilIdle();
    auto shown = shownEmergency();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->messageType(), EmergencyMessageType::forceUpdate);
    EXPECT_TRUE(EmergencyMessageViewController::alreadyShown());
    EXPECT_EQ(shown->titleLabel()->text(), getLocalizedString("EmergencyMessage.ForceUpdate.Title"));
    EXPECT_FALSE(shown->updateButton()->isHidden());
    EXPECT_EQ(shown->updateButton()->title(platform::ControlState::normal), getLocalizedString("App.Update.Now"));
    EXPECT_EQ(shown->view()->backgroundColor(), platform::Color::white());
    // Taken after the first page was reported; the next test must add exactly one report to this.
    const int pages = forceUpdatePages();
    EXPECT_GE(pages, 1);

    // A return to the foreground downloads the configuration again.
    EXPECT_TRUE(EmergencyMessageViewController::showForceUpdateIfNeeded());
    loop->runUntilIdle();
    // Comparing the pointers proves that the same page stayed up and was not replaced by one that
    // looks alike.
    EXPECT_EQ(shownEmergency(), shown) << "nothing new is presented";
    EXPECT_EQ(forceUpdatePages(), pages + 1);
    // The pair of state changes imitates leaving the app and coming back to it.
    platform::Application::shared()->setState(platform::Application::State::background);
    platform::Application::shared()->setState(platform::Application::State::active);
    loop->runUntilIdle();
    EXPECT_EQ(shownEmergency(), shown) << "only maintenance goes with the return to the foreground";

    shown->updateButton()->sendActions(platform::ControlEvent::touchUpInside);
    // The whole list is compared, so the tap must open the store's address once and nothing else
    // may have been opened before.
    EXPECT_EQ(platform::Application::shared()->openedURLs(),
              std::vector<std::string>{BuildSettings::current().appStoreURL()});
}

TEST_F(EmergencyMessageTest, ASecondShowWhileOneIsUpDoesNothing) {
    EmergencyMessageViewController::show(EmergencyMessageType::maintenance);
    loop->runUntilIdle();
    auto maintenance = shownEmergency();
    ASSERT_TRUE(maintenance);
    EXPECT_TRUE(maintenance->updateButton()->isHidden());
    EXPECT_EQ(maintenance->titleLabel()->text(), getLocalizedString("App.Maintenance.Title"));
    // The closure belongs to the refused call, so it must not run: a caller cannot count on it
    // when another page is already up.
    int closures = 0;
    EmergencyMessageViewController::show(EmergencyMessageType::forceUpdate,
                                         [&closures](const auto&) { ++closures; });
    loop->runUntilIdle();
    EXPECT_EQ(closures, 0);
    EXPECT_EQ(shownEmergency(), maintenance);
    // The test still asks for an update and reports the page of the screen that is up.
    runVersion("5.10.0");
    configureVersion("6.0");
    const int pages = forceUpdatePages();
    // True means that an update is due, not that its page was presented: the maintenance page
    // stays and only the report is added.
    EXPECT_TRUE(EmergencyMessageViewController::showForceUpdateIfNeeded());
    EXPECT_EQ(forceUpdatePages(), pages + 1);
    EXPECT_EQ(shownEmergency(), maintenance);
}

// Two answers telling of maintenance may come before the first screen has
// finished appearing: one screen shows, and the return to the foreground takes it away.
TEST_F(EmergencyMessageTest, TwoMaintenanceAnswersAtOnceShowOneScreenThatTheForegroundTakesAway) {
    int closures = 0;
    // Both calls come before the loop runs, so the second one meets a page that is still on its
    // way up.
    EmergencyMessageViewController::show(EmergencyMessageType::maintenance, [&closures](const auto&) { ++closures; });
    EmergencyMessageViewController::show(EmergencyMessageType::maintenance, [&closures](const auto&) { ++closures; });
    loop->runUntilIdle();
    auto shown = shownEmergency();
    ASSERT_TRUE(shown);
    // Both closures raise the same counter, so 1 means that only one of the two calls was carried
    // through.
    EXPECT_EQ(closures, 1);
    EXPECT_EQ(EmergencyMessageViewController::emergencyMessageViewController(), shown);

    platform::Application::shared()->setState(platform::Application::State::background);
    platform::Application::shared()->setState(platform::Application::State::active);
    loop->runUntilIdle();
    EXPECT_FALSE(shownEmergency());
    // The state must be cleared together with the page, or a later emergency would be taken for
    // one already up.
    EXPECT_FALSE(EmergencyMessageViewController::alreadyShown());
}

// A feature notice pushed on a stack behind the maintenance screen becomes the
// kept instance; the return to the foreground still takes the maintenance
// screen away, and the notice stays where it was pushed.
TEST_F(EmergencyMessageTest, AFeatureNoticePushedBehindMaintenanceLeavesItFreeToGo) {
    EmergencyMessageViewController::show(EmergencyMessageType::maintenance);
    loop->runUntilIdle();
    ASSERT_TRUE(shownEmergency());
    // The notice goes on the stack of the tab's top screen, which lies behind the page presented
    // from the root.
    EmergencyMessageViewController::showFeatureNotSupported(topScreen());
    loop->runUntilIdle();
    auto notice = std::dynamic_pointer_cast<EmergencyMessageViewController>(topScreen());
    ASSERT_TRUE(notice);

    platform::Application::shared()->setState(platform::Application::State::background);
    platform::Application::shared()->setState(platform::Application::State::active);
    loop->runUntilIdle();
    EXPECT_FALSE(shownEmergency());
    // The kept instance alone does not count as shown: the notice still exists, but it is not
    // presented.
    EXPECT_FALSE(EmergencyMessageViewController::alreadyShown());
    EXPECT_EQ(topScreen(), notice);
}

TEST_F(EmergencyMessageTest, FeatureNotSupportedIsPushedOverALandingScreenAndReplacesADeeperOne) {
    // The landing screen is the only one on its stack, so a push makes two and the way back to it
    // remains.
    auto landing = topScreen();
    EmergencyMessageViewController::showFeatureNotSupported(landing);
    loop->runUntilIdle();
    auto pushed = std::dynamic_pointer_cast<EmergencyMessageViewController>(topScreen());
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->messageType(), EmergencyMessageType::featureNotSupported);
    EXPECT_EQ(pushed->updateButton()->title(platform::ControlState::normal), getLocalizedString("App.Update.Now"));
    EXPECT_EQ(selectedStack()->viewControllers().size(), 2u);
    // A pushed notice does not count as shown, so it does not stand in the way of the next call.
    EXPECT_FALSE(EmergencyMessageViewController::alreadyShown());

    // The stack now holds the landing screen, the first notice and this one, three in all. A plain
    // push would make four, so a count of three shows that this screen gave up its place.
    auto deeper = push(std::make_shared<platform::ViewController>());
    EmergencyMessageViewController::showFeatureNotSupported(deeper);
    loop->runUntilIdle();
    auto replacing = std::dynamic_pointer_cast<EmergencyMessageViewController>(topScreen());
    ASSERT_TRUE(replacing);
    // A new page is made for the second call; the first notice stays further down the stack, and
    // the kept instance moves on to the newer one.
    EXPECT_NE(replacing, pushed);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 3u) << "the deeper screen is replaced";
    EXPECT_EQ(EmergencyMessageViewController::emergencyMessageViewController(), replacing);
}

} // namespace emergency_message_view_controller_tests
} // namespace veltro::testing
