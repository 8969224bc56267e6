#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace dashboard_tests {

using platform::UIDriver;

// The application's shell over the Sandbox with the device session of
// account 100000001 (four lines, the owner Alex): the shipped tabs, whose
// first root is the Dashboard. Sign-ins go through the sign-in screen.
class DashboardTest : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy_file(shipped / "Localizable_en.json", resources_ / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // The Sandbox's campaign was seen at an earlier launch: nothing covers the tabs.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        window_ = std::make_shared<platform::Window>();
        root_ = std::make_shared<RootViewController>();
        tabs_ = std::make_shared<TabViewController>();
        tabs_->setTabsMaker({});
        tabs_->resetAllControllers();
        window_->setRootViewController(root_);
        window_->makeKeyAndVisible();
        root_->switchToViewController(tabs_);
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

    std::shared_ptr<platform::NavigationController> selectedStack() const {
        return std::dynamic_pointer_cast<platform::NavigationController>(tabs_->selectedViewController());
    }
    std::shared_ptr<DashboardViewController> dashboard() const {
        return std::dynamic_pointer_cast<DashboardViewController>(selectedStack()->viewControllers().front());
    }
    // What shows on top of the selected tab, through presentations.
    std::shared_ptr<platform::ViewController> topMost() const {
        std::shared_ptr<platform::ViewController> top = selectedStack();
        while (true) {
            if (auto presented = top->presentedViewController()) {
                top = presented;
            } else if (auto nav = std::dynamic_pointer_cast<platform::NavigationController>(top);
                       nav && nav->topViewController() && nav->topViewController()->presentedViewController()) {
                top = nav->topViewController()->presentedViewController();
            } else if (nav && nav->topViewController()) {
                return nav->topViewController();
            } else {
                return top;
            }
        }
    }
    // The profile icon's menu, "sign in", the user name and password typed,
    // "Sign in" tapped: the tabs are rebuilt for the signed-in user.
    void signInThroughTheMenu(const std::string& user, const std::string& password) {
        auto landing = dashboard();
        ASSERT_TRUE(landing);
        std::shared_ptr<platform::BarButtonItem> icon;
        waitFor([&] {
            const auto& items = landing->navigationItem().rightBarButtonItems();
            icon = items.empty() ? nullptr : items.front();
            return static_cast<bool>(icon);
        });
        const auto tapped = UIDriver::tapBarButton(icon, landing);
        ASSERT_TRUE(tapped) << tapped.reason();
        loop_->runUntilIdle();
        auto menu = std::dynamic_pointer_cast<platform::AlertController>(topMost());
        ASSERT_TRUE(menu);
        ASSERT_TRUE(UIDriver::tapAlertAction(menu, getLocalizedString("Overflow.Login")));
        waitFor([this] { return static_cast<bool>(std::dynamic_pointer_cast<LoginVC>(topMost())); });
        auto login = std::dynamic_pointer_cast<LoginVC>(topMost());
        const int resets = tabs_->resets();
        ASSERT_TRUE(UIDriver::replaceText(login->usernameField(), user));
        ASSERT_TRUE(UIDriver::typeText(login->passwordField(), password));
        loop_->advance(LoginVC::kButtonCheckDelay);
        ASSERT_TRUE(UIDriver::tapButton(login->loginButton()));
        waitFor([&] { return tabs_->resets() > resets && !std::dynamic_pointer_cast<LoginVC>(topMost()); });
        ASSERT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
    }
    // Waits until the Dashboard's page holds a bill card and the cards asked for.
    void waitForPage(std::size_t lineCards) {
        waitFor([&] {
            auto screen = dashboard();
            auto presenter = screen ? screen->presenter() : nullptr;
            return presenter && presenter->billingCard() && lineCardsShown().size() == lineCards;
        });
    }
    // The line cards on the page, from the top: every card after the devices header but the
    // load-more and family-line cards.
    std::vector<std::shared_ptr<veltroui::CardView>> lineCardsShown() const {
        std::vector<std::shared_ptr<veltroui::CardView>> cards;
        auto screen = dashboard();
        auto presenter = screen ? screen->presenter() : nullptr;
        auto stack = screen ? screen->stackView() : nullptr;
        if (!presenter || !stack) return cards;
        for (const auto& view : stack->arrangedSubviews()) {
            auto card = std::dynamic_pointer_cast<veltroui::CardView>(view);
            if (!card || card == presenter->billingCard()) continue;
            if (std::dynamic_pointer_cast<LabelWithImageView>(card->contentView())) continue;
            const auto& all = presenter->subscriberCards();
            const bool isLine = card == presenter->subscriberCard() ||
                                (all && std::find(all->begin(), all->end(), card) != all->end());
            if (isLine) cards.push_back(card);
        }
        return cards;
    }
    // Whether a label under the view reads the text.
    static bool shows(const std::shared_ptr<platform::View>& view, const std::string& text) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view); label && label->text().find(text) != std::string::npos) {
            return true;
        }
        for (const auto& child : view->subviews()) {
            if (shows(child, text)) return true;
        }
        return false;
    }

    // The action titles of a line card's "More" sheet; the sheet is closed again.
    std::vector<std::string> moreSheetTitles(const std::shared_ptr<veltroui::CardView>& card) {
        std::vector<std::string> titles;
        EXPECT_TRUE(card && UIDriver::tap(card->overflowButton()));
        loop_->runUntilIdle();
        auto sheet = std::dynamic_pointer_cast<platform::AlertController>(topMost());
        EXPECT_TRUE(sheet);
        if (!sheet) return titles;
        for (const auto& action : sheet->actions()) titles.push_back(action->title());
        EXPECT_TRUE(UIDriver::tapAlertAction(sheet, "Cancel"));
        loop_->runUntilIdle();
        return titles;
    }
    static bool offers(const std::vector<std::string>& titles, const std::string& title) {
        return std::find(titles.begin(), titles.end(), title) != titles.end();
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<RootViewController> root_;
    std::shared_ptr<TabViewController> tabs_;
    std::shared_ptr<AppDelegate> delegate_;
};

// The owner signs in: the Dashboard greets them by first name, the bill card
// shows the total due with its amount and due date, the current line's card
// comes first with the load-more card below it; load-more lays out every line's
// card in the line cards' order and no load-more card.
TEST_F(DashboardTest, AnOwnerSignsInSeesTheirBillAndLoadsEveryLine) {
    signInThroughTheMenu("owner1", "test-owner1-pass");
    waitForPage(1);
    auto screen = dashboard();
    auto presenter = screen->presenter();
    // The title takes the first name from the account record once it is cached: show the tab again.
    screen->viewWillAppear(false);
    waitForPage(1);
    EXPECT_EQ(screen->personalizedTitle(), "Hi, Alex");

    auto bill = presenter->billingCard();
    EXPECT_TRUE(shows(bill, getLocalizedString("Billing.Summary.YourTotalDue")));
    EXPECT_TRUE(shows(bill, "$"));
    ASSERT_TRUE(presenter->billingPresenter()->billingViewModel());

    auto first = lineCardsShown();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(shows(first.front(), "Alex's phone")) << "the current line's card";
    ASSERT_TRUE(presenter->loadallDevicesButton());

    ASSERT_TRUE(UIDriver::tap(presenter->loadallDevicesButton()));
    waitForPage(4);
    EXPECT_TRUE(presenter->loadedAllDevices());
    EXPECT_FALSE(presenter->loadallDevicesButton()->superview() &&
                 presenter->loadallDevicesButton()->superview()->superview() == screen->stackView())
        << "no load-more card";
    const auto all = lineCardsShown();
    EXPECT_EQ(all, *presenter->subscriberCards()) << "every line's card in the manager's order";
    EXPECT_TRUE(shows(all.front(), "Alex's phone"));
}

// The "More" sheet of the owner's line with a lease offers the agreement rows.
TEST_F(DashboardTest, TheOwnersMoreSheetOffersTheAgreementRows) {
    signInThroughTheMenu("owner1", "test-owner1-pass");
    waitForPage(1);
    const auto titles = moreSheetTitles(lineCardsShown().front());
    EXPECT_TRUE(offers(titles, "Zuva lease agreements")) << "the owner's leased line";
    EXPECT_TRUE(offers(titles, "Lines and devices"));
    EXPECT_TRUE(offers(titles, "Profile"));
}

// A device user's "More" sheet offers none of the owner-only rows.
TEST_F(DashboardTest, ADeviceUsersMoreSheetOffersNoOwnerOnlyRow) {
    signInThroughTheMenu("device1", "test-device1-pass");
    waitForPage(1);
    const auto titles = moreSheetTitles(lineCardsShown().front());
    EXPECT_TRUE(offers(titles, "Profile")) << "a row every role may see";
    EXPECT_FALSE(offers(titles, "Zuva lease agreements"));
    EXPECT_FALSE(offers(titles, "Lines and devices"));
}

// A device user sees the express-pay card and no load-more card.
TEST_F(DashboardTest, ADeviceUserSeesTheExpressPayCard) {
    signInThroughTheMenu("device1", "test-device1-pass");
    waitForPage(1);
    auto presenter = dashboard()->presenter();
    EXPECT_TRUE(shows(presenter->billingCard(), getLocalizedString("BillingCard.Expresspay")));
    EXPECT_FALSE(presenter->loadallDevicesButton());
}

} // namespace dashboard_tests
} // namespace veltro::testing
