/*
 * Opens the account landing page on the Sandbox's data and checks its contract carousel. The test
 * changes the Sandbox's documents and selects the line before it makes the page, so the first load
 * already sees both. It then waits for the carousel to arrive, compares pages and texts, and
 * swipes to the second page to check what can be reached there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractCarousel.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Sandbox/AccountDocuments.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace account_contract_tiles_tests {

// The owner's first line leases a phone whose purchase-option agreement
// waits for signature: the account landing page shows the lease tile and
// the agreement's tile as two pages of its carousel.
class AccountContractTilesTest : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        // The Sandbox's campaign was seen at an earlier launch: it does not come over the page.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
    }
    void TearDown() override {
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
};

TEST_F(AccountContractTilesTest, ALeaseWithAPendingPayoffAndALoanShowThreeTiles) {
    sandbox_->documents().update("100000001", "contracts", [](nlohmann::json& document) {
        // The assignment replaces whatever stood under this key and leaves other loans alone. This
        // loan accounts for the third page beside the lease and its agreement.
        document["loans"]["SUB-100000001-01|1"] = {{"loanNumber", "LN100000001-1-1"}, {"salesTax", 39.64},
                                                   {"status", "PENDING"}};
    });
    // The interactor is a temporary, so the chosen line has to be kept outside it for the page to
    // find.
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "5555550100",
                                                                   "ITEM-100000001-01");
    auto window = std::make_shared<platform::Window>();
    // The cast gives null when the storyboard's first screen is of another class, and the
    // assertion below stops the test there.
    auto landing = std::dynamic_pointer_cast<AccountLandingViewController>(
        Utils::getStoryboardInitialViewController("AccountLanding"));
    ASSERT_TRUE(landing);
    window->setRootViewController(platform::NavigationController::make(landing));
    window->makeKeyAndVisible();
    std::shared_ptr<ContractCarousel> carousel;
    // The carousel is added only once the contracts have loaded. Until then the container is
    // empty, the condition stays false and waiting goes on. The assertion after the wait keeps a
    // carousel that never came from being dereferenced.
    waitFor([&] {
        const auto& area = landing->contractCarouselContainer()->subviews();
        carousel = area.empty() ? nullptr : std::dynamic_pointer_cast<ContractCarousel>(area.front());
        return carousel != nullptr;
    });
    ASSERT_TRUE(carousel);

    // The lease, its waiting agreement and the line's loan of the watch, with
    // the $80.00 left of it to pay off.
    ASSERT_TRUE(carousel->pagesStack());
    EXPECT_EQ(carousel->pagesStack()->size(), 3u);
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 3);
    const auto perMonth = "/" + getLocalizedString("Account.Summary.Month");
    // The plain amounts are wrapped in std::string because a braced list in a range-for needs one
    // element type.
    for (const auto& text : {getLocalizedString("Account.Summary.ZuvaLease"), "$35.00" + perMonth,
                             getLocalizedString("Accounts.Lease.Ownit"), std::string("$480.50"),
                             getLocalizedString("Account.Summary.InstallmentBilling"), "$40.04" + perMonth,
                             getLocalizedString("Account.Summary.PayOffAmount"), "$20.00" + perMonth,
                             std::string("$80.00")}) {
        // The search covers the whole window, so texts on pages not yet swiped to are found as
        // well. EXPECT lets the loop go on and name every missing text.
        EXPECT_TRUE(platform::UIDriver::findText(window, text)) << text;
    }

    // A swipe to the agreement's page brings its cancel button within reach.
    const auto swiped = platform::UIDriver::scroll(carousel->scrollView(), {carousel->scrollView()->frame().width, 0});
    ASSERT_TRUE(swiped) << swiped.reason();
    EXPECT_EQ(carousel->pageControl()->currentPage(), 1);
    const auto agreementPage = (*carousel->pagesStack())[1];
    // Only the page in view is offered to assistive technology, so a screen reader does not read
    // the pages beside it.
    EXPECT_EQ(carousel->stackView()->accessibilityElements(),
              std::vector<std::shared_ptr<platform::View>>{agreementPage});
    auto cancel = platform::UIDriver::findText<platform::Button>(window, getLocalizedString("Cancel"));
    ASSERT_TRUE(cancel.view);
    // The search by title spans the window, so this makes sure that the button found belongs to
    // the agreement and not to another part of the page.
    EXPECT_TRUE(cancel.view->isDescendant(*agreementPage));
    EXPECT_EQ(cancel.view->tag(), 1) << "the lease's sequence number";
    EXPECT_TRUE(platform::UIDriver::canInteract(*cancel.view));
}

} // namespace account_contract_tiles_tests
} // namespace veltro::testing
