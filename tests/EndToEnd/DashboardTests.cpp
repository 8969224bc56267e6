#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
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
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"

namespace veltro::testing {
namespace dashboard_tests {

using platform::UIDriver;

// The application's shell over the Sandbox with the device session of
// account 100000001 (four lines, the owner Alex): the shipped tabs, whose
// first root is the Dashboard. Sign-ins go through the sign-in screen.
class DashboardTest : public AppShellEndToEnd {
protected:
    void SetUp() override {
        AppShellEndToEnd::SetUp();
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        registerAppScreens();
        openShell();
    }

    std::shared_ptr<DashboardViewController> dashboard() const {
        return std::dynamic_pointer_cast<DashboardViewController>(selectedStack()->viewControllers().front());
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
};

// Before any sign-in the Dashboard is that of the device's user: on an
// owner's phone (the default line, and Lee's, whose own sign-in is locked)
// the owner's greeting and bill card with the account's total due, on the
// phone of the account's device user "My account" and the express-pay card.
TEST_F(DashboardTest, TheDeviceSessionShowsTheDashboardOfThePhonesUser) {
    struct Case {
        const char* mdn;
        const char* title;
        const char* totalDue;  // nullptr: the express-pay card
    };
    for (const Case& c : {Case{"5555550100", "Hi, Alex", "$182.45"}, Case{"5555550200", "Hi, Lee", "$41.12"},
                          Case{"5555550103", "My account", nullptr}}) {
        SCOPED_TRACE(c.mdn);
        closeShell();
        // The phone's first start: no device session and nothing kept of another phone's.
        SessionRepository::sharedInstance()->invalidateSession(std::string(AUTH_MAG));
        MemoryCache::clearMagCache();
        MDNRepository::sharedInstance()->setCurrentMDN(MDN(c.mdn));
        signInDevice();
        registerAppScreens();
        openShell();
        ASSERT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
        ASSERT_NO_FATAL_FAILURE(waitForPage(1)) << "the Dashboard loads its bill card and the line's card";
        auto screen = dashboard();
        // The title takes the first name from the account record once it is cached: show the tab again.
        screen->viewWillAppear(false);
        ASSERT_NO_FATAL_FAILURE(waitForPage(1));
        EXPECT_EQ(screen->personalizedTitle(), c.title);
        auto bill = screen->presenter()->billingCard();
        EXPECT_EQ(shows(bill, getLocalizedString("BillingCard.Expresspay")), c.totalDue == nullptr);
        EXPECT_EQ(shows(bill, getLocalizedString("Billing.Summary.YourTotalDue")), c.totalDue != nullptr);
        if (c.totalDue) {
            EXPECT_TRUE(shows(bill, c.totalDue));
        }
    }
}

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
