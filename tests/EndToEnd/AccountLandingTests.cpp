#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConsumer.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/TargetCarrierAlertView/TargetCarrierAlertView.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityViewController.hpp"
#include "Platform/System/MarketingAnalytics.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Sandbox/TargetingContent.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace account_landing_tests {

// The analytics actions and page views the application sends, by name.
class LandingAnalytics : public AnalyticsConsumer {
public:
    void trackPage(const std::string& pageName, const AnalyticsDictionary&) override { names.push_back(pageName); }
    void trackAction(const std::string& actionName, const AnalyticsDictionary&) override {
        names.push_back(actionName);
    }
    void trackDeepLink(const std::string&) override {}
    // The events whose name ends in the Account page's `name`.
    int count(const std::string& name) const {
        const std::string suffix = "Account : " + name;
        return static_cast<int>(std::count_if(names.begin(), names.end(), [&](const std::string& event) {
            return event.size() >= suffix.size() && event.compare(event.size() - suffix.size(), suffix.size(), suffix) == 0;
        }));
    }
    std::vector<std::string> names;
};

class AccountLandingTest : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        for (const char* location : {"a1-test", "a2-test", "a3-test"}) {
            platform::MarketingAnalytics::shared().setLocationContent(location,
                                                                      sandbox::targetingContent(*sandbox_, location));
        }
        // The Sandbox's campaign was seen already: nothing covers the page.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        analytics_ = std::make_shared<LandingAnalytics>();
        AnalyticsDataManager::sharedInstance().addConsumer(analytics_);
        window_ = std::make_shared<platform::Window>();
        landing_ = std::dynamic_pointer_cast<AccountLandingViewController>(
            Utils::getStoryboardInitialViewController("AccountLanding"));
        ASSERT_TRUE(landing_);
        stack_ = platform::NavigationController::make(landing_);
        window_->setRootViewController(stack_);
    }
    void TearDown() override {
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
    // Shows the page (again) and waits until the page of that line is laid out.
    void appearAndLoad(const std::string& lineId) {
        if (!shown_) {
            shown_ = true;
            window_->makeKeyAndVisible();
        } else {
            // What the navigation stack sends the page when it shows again.
            landing_->viewWillAppear(false);
        }
        waitFor([&] {
            auto presenter = landing_->presenter();
            return presenter->subscriberEntity() && presenter->subscriberEntity()->id == lineId &&
                   !presenter->listrowSections().empty();
        });
    }
    std::vector<std::string> sectionNames() const {
        std::vector<std::string> names;
        for (const auto& section : landing_->presenter()->listrowSections()) names.push_back(section.sectionName);
        return names;
    }

    // The action sheet shown over the page, if any.
    std::shared_ptr<ActionController> shownSheet() const {
        // Presented screens lie over the root in the window, the last one on top.
        const auto& layers = window_->subviews();
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            if (auto sheet = std::dynamic_pointer_cast<ActionController>((*layer)->owningViewController())) return sheet;
        }
        return nullptr;
    }

    std::shared_ptr<LandingAnalytics> analytics_;
    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<AccountLandingViewController> landing_;
    std::shared_ptr<platform::NavigationController> stack_;
    bool shown_ = false;
};

// The owner's first line holds a lease and a loan: no no-data rows, the
// contract area keeps its height, and the Account tab's rows the owner may see
// show in the table under their section's title, the lease's purchase options
// in a section of their own before it.
TEST_F(AccountLandingTest, TheOwnersLineShowsTheAccountRowsAndItsContractArea) {
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "5555550100",
                                                                   "ITEM-100000001-01");
    appearAndLoad("SUB-100000001-01");
    auto presenter = landing_->presenter();
    ASSERT_TRUE(presenter->subscriberEntity());
    EXPECT_EQ(presenter->subscriberEntity()->id, "SUB-100000001-01");
    ASSERT_TRUE(presenter->contractEntity());
    EXPECT_EQ(presenter->contractEntity()->contracts.size(), 2u);
    EXPECT_EQ(sectionNames(), (std::vector<std::string>{"", "MANAGE"}));
    EXPECT_EQ(landing_->contractTileCarouselHeight(), AccountLandingViewController::kContractCarouselHeight);
    EXPECT_EQ(landing_->CTAContainerHeight(), ListRowAlertViewItem::cellHt()) << "the account's banner is open";
    auto table = landing_->tableViewManager()->tableView();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRows(0), 1);
    EXPECT_EQ(table->numberOfRows(1), 6)
        << "profile, lines, plans and services, lease agreements, agreements, purchase preference";
    for (const char* row :
         {"Purchase options", "Lines and devices", "Plans and services", "View agreements", "Purchase preference"}) {
        EXPECT_TRUE(platform::UIDriver::findText(window_, row)) << row;
    }
}

// Another line made current: the next appearance loads the page for that line.
TEST_F(AccountLandingTest, TheNextAppearanceLoadsThePageOfTheNewCurrentLine) {
    rizirara::SubscribersInteractorImpl lines;
    lines.setCurrentSubscriberInfo("SUB-100000001-01", "5555550100", "ITEM-100000001-01");
    appearAndLoad("SUB-100000001-01");
    lines.setCurrentSubscriberInfo("SUB-100000001-02", "5555550101", "ITEM-100000001-02");
    appearAndLoad("SUB-100000001-02");
    auto presenter = landing_->presenter();
    ASSERT_TRUE(presenter->subscriberEntity());
    EXPECT_EQ(presenter->subscriberEntity()->id, "SUB-100000001-02");
    ASSERT_TRUE(presenter->contractEntity());
    ASSERT_EQ(presenter->contractEntity()->contracts.size(), 2u);
    EXPECT_EQ(presenter->contractEntity()->contracts[0].contractType, rizirara::ContractType::lease);
}

// The header shows the current line (number on top, as the A/B-tested
// header asks); a tap on it opens the line switcher, and choosing another
// line there brings the page back loaded for that line, header included.
TEST_F(AccountLandingTest, TheLineSwitcherReloadsThePageForTheChosenLine) {
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "5555550100",
                                                                   "ITEM-100000001-01");
    appearAndLoad("SUB-100000001-01");
    auto header = landing_->subscriberView();
    ASSERT_TRUE(header);
    waitFor([&] { return header->subscriber() != nullptr; });
    EXPECT_EQ(header->switchTitleSubTitle(), std::optional<bool>(true));
    EXPECT_EQ(header->titleLabel()->text(), "555-555-0100");
    EXPECT_EQ(header->subTitleLabel()->text(), "Alex's phone");

    const auto tapped = platform::UIDriver::tap(header->contentView());
    ASSERT_TRUE(tapped) << tapped.reason();
    EXPECT_EQ(analytics_->count("Clicked MDN Selector"), 1);
    waitFor([&] { return stack_->viewControllers().size() == 2u && platform::UIDriver::findText(window_, "Family tablet"); });
    ASSERT_TRUE(platform::UIDriver::tapText(window_, "Family tablet"));
    waitFor([&] {
        auto presenter = landing_->presenter();
        return stack_->topViewController() == landing_ && presenter->subscriberEntity() &&
               presenter->subscriberEntity()->id == "SUB-100000001-02" && !presenter->listrowSections().empty();
    });
    waitFor([&] { return header->subscriber() && header->subscriber()->id == "SUB-100000001-02"; });
    EXPECT_EQ(landing_->subscriberView(), header) << "the header cell is kept";
    EXPECT_EQ(header->titleLabel()->text(), "555-555-0101");
    auto eligibility = landing_->presenter()->upgradeEntity();
    ASSERT_TRUE(eligibility);
    EXPECT_FALSE(eligibility->eligible.value_or(true)) << "the second line's eligibility";
}

// The account's call to action becomes the banner, in its A/B-tested look,
// once the page is there; a tap seeds the shop with the line's device type,
// is reported and runs the call to action.
TEST_F(AccountLandingTest, TheBannerShowsTheCallToActionAndATapRunsIt) {
    rizirara::ShoppingEntity::shared()->setDeviceType(std::nullopt);
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "5555550100",
                                                                   "ITEM-100000001-01");
    appearAndLoad("SUB-100000001-01");
    waitFor([&] { return landing_->CTAContainerHeight() > 0; });
    auto presenter = landing_->presenter();
    ASSERT_TRUE(presenter->ctaAccountEntity());
    EXPECT_EQ(presenter->ctaAccountEntity()->itemTitle, "Upgrade day is here");
    EXPECT_EQ(landing_->CTAContainerHeight(), ListRowAlertViewItem::cellHt());
    auto banner = landing_->CTAView();
    ASSERT_TRUE(banner);
    ASSERT_TRUE(presenter->ctaComponent());
    EXPECT_EQ(banner->alertTextLbl()->text(), "Your upgrade is waiting") << "the A/B-tested look";
    EXPECT_EQ(analytics_->count("Viewed - Upgrade day is here"), 1);
    ASSERT_TRUE(presenter->buttonComponent());
    EXPECT_EQ(presenter->buttonComponent()->title(), std::optional<std::string>("Upgrade"));

    const auto tapped = platform::UIDriver::tap(banner);
    ASSERT_TRUE(tapped) << tapped.reason();
    EXPECT_EQ(analytics_->count("Clicked - Upgrade day is here"), 1);
    EXPECT_TRUE(rizirara::ShoppingEntity::shared()->deviceType()) << "the shop knows the line's device type";
    waitFor([&] { return std::dynamic_pointer_cast<WebViewController>(stack_->topViewController()) != nullptr; });
    auto page = std::dynamic_pointer_cast<WebViewController>(stack_->topViewController());
    ASSERT_TRUE(page) << "the call to action's web page opened";
    ASSERT_TRUE(page->url());
    EXPECT_NE(page->url()->find("/web/offers/upgrade"), std::string::npos) << *page->url();
    stack_->popViewController(false);
    loop_->runUntilIdle();

    // Back on the page, the load opens the banner again, reusing its view.
    waitFor([&] { return landing_->CTAContainerHeight() > 0; });
    EXPECT_EQ(landing_->CTAView(), banner);
}

// The early-upgrade pop-up opens in the action sheet for the line the page
// shows: its number, turn-in amount and buy-out amount reach the pop-up, and
// the account's upgrade row is offered under it.
TEST_F(AccountLandingTest, TheUpgradePopUpExplainsTheCurrentLine) {
    platform::Storyboard::registerScene("UpgradeEligibility", "UpgradeEligibilityViewController",
                                        [] { return std::make_shared<UpgradeEligibilityViewController>(); });
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "5555550100",
                                                                   "ITEM-100000001-01");
    appearAndLoad("SUB-100000001-01");
    landing_->presenter()->setUpUpgradeEligibilityViewController();
    loop_->runUntilIdle();
    auto sheet = shownSheet();
    ASSERT_TRUE(sheet);
    std::shared_ptr<UpgradeEligibilityViewController> popup;
    std::vector<std::string> actions;
    for (const auto& item : sheet->items()) {
        if (auto embedded = std::dynamic_pointer_cast<UpgradeEligibilityViewController>(item->customViewController)) {
            popup = embedded;
        } else if (item->titleStr) {
            actions.push_back(*item->titleStr);
        }
    }
    ASSERT_TRUE(popup);
    EXPECT_EQ(actions, std::vector<std::string>{"Shop upgrades"});
    EXPECT_EQ(popup->alertDelegate(), std::static_pointer_cast<AlertDelegate>(landing_->presenter()));
    EXPECT_EQ(popup->parentUIViewController(), landing_);
    EXPECT_EQ(popup->actionController(), sheet);
    auto line = popup->selectedSubscriber();
    ASSERT_TRUE(line) << "the pop-up knows the current line";
    ASSERT_TRUE(line->subscriber);
    EXPECT_EQ(line->subscriber->mdn, "5555550100");
    ASSERT_TRUE(line->upgradeEligibilityEntity);
    EXPECT_EQ(line->upgradeEligibilityEntity->turnInOrGiveBackEligible, std::optional<bool>(true));
    EXPECT_EQ(line->upgradeEligibilityEntity->turnInOrGiveBackAmount, std::optional<double>(120.5));
    EXPECT_EQ(line->upgradeEligibilityEntity->buyoutAmount, std::optional<double>(480.5));
}

// A tap on a server row is reported with the row's title and runs it; the
// cancellation of a pending agreement is reported as its page.
TEST_F(AccountLandingTest, RowTapsAndTheAgreementCancellationAreReported) {
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "5555550100",
                                                                   "ITEM-100000001-01");
    appearAndLoad("SUB-100000001-01");
    EXPECT_EQ(analytics_->count("Displayed - Zuva Ownership"), 1) << "the leased line's purchase preference row";
    const auto tapped = platform::UIDriver::tapText(window_, "Lines and devices");
    ASSERT_TRUE(tapped) << tapped.reason();
    EXPECT_EQ(analytics_->count("Clicked Lines and devices"), 1);

    auto button = std::make_shared<platform::Button>();
    button->setTag(1);
    landing_->presenter()->cancelPendingContract(*button);
    waitFor([&] { return analytics_->count("Cancel Veltro Zuva Installment Agreement") == 1; });
}

} // namespace account_landing_tests
} // namespace veltro::testing
