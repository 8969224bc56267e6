/*
 * Tests screens that several parts of the app share: the call-to-action banner, the campaign page
 * and the line switcher. The fixture puts a campaign-counting opener at the root of a navigation
 * stack in a visible window, and the tests present or push over it. Answers come from the Sandbox
 * through the run loop, so a test waits for a condition and then advances virtual time to let the
 * screens settle. The campaign key in the user defaults is shared state: SetUp fills it to keep
 * the page away, and the campaign test removes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/TargetCarrierAlertView/TargetCarrierAlertView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestManager.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ABTestEntity.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "Platform/System/MarketingAnalytics.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/CTA/CTAInteractorImpl.hpp"
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Sandbox/TargetingContent.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace shared_screens_tests {

// A screen that counts the campaigns its presenter offers it.
class CampaignOpener : public AppBaseViewController {
public:
    // The count goes up before the base class handles the campaign, so an offer is counted even
    // when no page is shown for it. That lets a test tell a campaign that was offered and declined
    // from one that has not arrived yet.
    void showCampaignScreen(const std::shared_ptr<rizirara::CampaignContentEntity>& campaignContent) override {
        ++offered;
        AppBaseViewController::showCampaignScreen(campaignContent);
    }
    int offered = 0;
};

// Extends the device session with a window and the real storyboards. The run loop, the Sandbox and
// waitFor come from the base classes.
class SharedScreensTest : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        // Storyboard registration is global, so anything registered earlier is cleared before the
        // app's own storyboards are added; TearDown clears them again for the next test.
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // The Sandbox's campaign counts as seen unless a test asks for it: a
        // campaign page arriving at a moment set by the network would cover the screens.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        window_ = std::make_shared<platform::Window>();
        opener_ = std::make_shared<CampaignOpener>();
        // The presenter is attached before the opener enters the navigation stack and the window,
        // so it is in place by the time the view comes up.
        opener_->setPresenterObject(std::make_shared<AppBasePresenter>());
        stack_ = platform::NavigationController::make(opener_);
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        loop_->runUntilIdle();
    }
    void TearDown() override {
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
    // Gives null both when nothing is presented and when the presented screen is of another type.
    std::shared_ptr<CampaignViewController> shownCampaign() const {
        return std::dynamic_pointer_cast<CampaignViewController>(opener_->presentedViewController());
    }
    // The opener's campaign check, until the campaign was offered to it.
    void checkCampaign() {
        // The count is taken before asking, so that a repeated check waits for a new offer: with
        // offered at 1, the wait ends only when it reaches 2.
        const int before = opener_->offered;
        opener_->appBasePresenter()->getCampaignContent();
        waitFor([&] { return opener_->offered > before; });
        // The offer is counted before the page is handled, so a second of virtual time passes
        // before callers look at what is presented.
        loop_->advance(1.0);
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<CampaignOpener> opener_;
    std::shared_ptr<platform::NavigationController> stack_;
};

// The account's call to action from the gateway makes the banner; the
// A/B-tested component the targeting answers with (template "A") restyles it
// and keeps its image hidden.
TEST_F(SharedScreensTest, AnABTestedCallToActionWithTemplateAShowsTheBannerWithoutImage) {
    // The contents for the three locations must be in place before the A/B test manager is asked
    // for its component further down.
    for (const char* location : {"a1-test", "a2-test", "a3-test"}) {
        platform::MarketingAnalytics::shared().setLocationContent(location, sandbox::targetingContent(*sandbox_, location));
    }
    Outcome<std::shared_ptr<rizirara::ActionListItem>> cta;
    rizirara::CTAInteractorImpl().getCTA(TabTypes::Account, cta.receive(), cta.fail());
    waitFor(cta);
    ASSERT_TRUE(cta.value && *cta.value);
    auto banner = TargetCarrierAlertView::make((*cta.value)->itemTitle, (*cta.value)->itemText, std::nullopt,
                                               (*cta.value)->color);
    // This is the gateway's own text; seeing it first proves that the later text comes from the
    // update and was not there from the start.
    EXPECT_EQ(banner->alertTextLbl()->text(), "Upgrade day is here");

    // Documents are collected in a list, not in a single variable, so that a callback that had run
    // twice by then would show as a size of 2.
    std::vector<std::shared_ptr<ABTestEntity>> handed;
    ABTestManager::shared().getComponent(
        {ABTestManager::TestNames::ctaTestName},
        [&](std::shared_ptr<ABTestEntity> document) { handed.push_back(std::move(document)); },
        [](std::shared_ptr<ErrorEntity>) { ADD_FAILURE(); });
    waitFor([&] { return !handed.empty(); });
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_TRUE(handed[0]->ctaComponent);
    // Points into the component list owned by handed[0], which must stay unchanged while the
    // pointer is used. It stays null if no component has the wanted id, and the ASSERT after the
    // loop stops the test before it is dereferenced.
    const CTAComponent* upgrade = nullptr;
    for (const auto& component : *handed[0]->ctaComponent) {
        // The id is optional; a component without one compares unequal and is skipped.
        if (component.id() == std::optional<std::string>("UPGRADE")) {
            upgrade = &component;
            break;
        }
    }
    ASSERT_TRUE(upgrade);
    banner->updateCTA(*upgrade);
    EXPECT_EQ(banner->alertTextLbl()->text(), "Your upgrade is waiting");
    EXPECT_EQ(banner->view()->backgroundColor(), veltroui::Colors::hexString("#1A237E", 1.0));
    EXPECT_TRUE(banner->ctaImageView()->isHidden()) << "template \"A\": the look without the image";
    EXPECT_FALSE(banner->ctaImageView()->remoteURL().empty()) << "the image is still loaded";
}

// The Sandbox's due campaign shows over the screen once; after its button
// the same campaign is not shown again.
TEST_F(SharedScreensTest, ADueCampaignIsShownOnceAndNotAgainAfterClosing) {
    // SetUp stored this campaign as already seen. Removing the key makes it due again, and it has
    // to happen before the check asks for the campaign.
    platform::UserDefaults::standard()->removeObject(std::string(UserDefaultsConstants::campaignKey));
    checkCampaign();
    auto page = shownCampaign();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->topLabel()->text(), "Spring upgrade days");
    auto button = platform::UIDriver::findText<platform::Button>(window_, "Continue");
    ASSERT_TRUE(button);
    ASSERT_TRUE(platform::UIDriver::tapButton(button.view));
    loop_->advance(1.0);
    EXPECT_FALSE(shownCampaign());
    // After closing, the key holds the campaign's id again, the same value SetUp uses to mark it
    // as seen.
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey(std::string(UserDefaultsConstants::campaignKey)),
              std::optional<std::string>("spring-upgrade-2026"));

    // The next check is offered the same campaign and leaves it unshown.
    checkCampaign();
    // An absent page means something here because checkCampaign returns normally only after a
    // second offer has come in; without that wait the test could pass simply by looking too early.
    EXPECT_FALSE(shownCampaign());
}

// A pick in the line switcher makes that line current; the opener's next
// load is for the new line, and the switcher opened again checks it.
TEST_F(SharedScreensTest, TheLineSwitcherReloadsForTheNewLine) {
    // Builds a new switcher on each call and returns once its table has a section, so callers can
    // read rows straight away. The missing-screen check is an EXPECT because ASSERT cannot be used
    // in a lambda that returns a value.
    auto openSwitcher = [&] {
        auto screen = std::dynamic_pointer_cast<SubscribersViewController>(
            Utils::getStoryboardInitialViewController("Subscribers"));
        EXPECT_TRUE(screen);
        stack_->pushViewController(screen, false);
        waitFor([&] { return screen->tableView()->numberOfSections() > 0; });
        return screen;
    };
    // Gives the first row in section 0 that carries a checkmark, or -1 if none does; the caller
    // rejects -1 before using it as a row.
    auto checkedRow = [](const std::shared_ptr<SubscribersViewController>& screen) {
        for (int row = 0; row < screen->tableView()->numberOfRows(0); ++row) {
            if (screen->tableView()->cellForRow({0, row})->accessoryType() ==
                platform::TableViewCell::AccessoryType::checkmark) {
                return row;
            }
        }
        return -1;
    };
    rizirara::SubscribersInteractorImpl lines;
    const auto before = lines.getCurrentSubscriberId();
    auto screen = openSwitcher();
    // Switching needs a second line to move to, so fewer than two rows ends the test here.
    ASSERT_GE(screen->tableView()->numberOfRows(0), 2);
    const int current = checkedRow(screen);
    ASSERT_GE(current, 0);
    // Picks a row that is certainly not the current one: with row 0 checked it takes 1, with any
    // other row checked, such as 2, it takes 0.
    const int other = current == 0 ? 1 : 0;
    ASSERT_TRUE(platform::UIDriver::selectRow(screen->tableView(), {0, other}))
        << platform::UIDriver::lastResult().reason();
    loop_->advance(1.0);
    // The switcher must have closed itself, leaving the opener on top, since the test never pops
    // it.
    EXPECT_EQ(stack_->topViewController(), opener_) << "the switcher closed";
    const auto after = lines.getCurrentSubscriberId();
    EXPECT_NE(after, before);

    Outcome<std::shared_ptr<rizirara::SubscriberEntity>> reloaded;
    // Loads the full subscriber and does not rely on the stored id alone: the entity that comes
    // back must carry the id of the newly picked line.
    lines.getCurrentSubscriber(reloaded.receive(), reloaded.fail(), nullptr);
    waitFor(reloaded);
    ASSERT_TRUE(reloaded.value && *reloaded.value);
    EXPECT_EQ((*reloaded.value)->id, after) << "the opener's reload is for the new line";

    auto again = openSwitcher();
    // The new screen has not seen the earlier tap, so its checkmark has to come from the current
    // line. Comparing row numbers relies on the lines being listed in the same order both times.
    EXPECT_EQ(checkedRow(again), other);
}

} // namespace shared_screens_tests
} // namespace veltro::testing
