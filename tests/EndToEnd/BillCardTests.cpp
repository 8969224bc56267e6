/*
 * Requests a bill card from BillingCardManager and checks both the view that comes back and the
 * view model the manager keeps. The request is asynchronous: the callback fills local variables,
 * waitFor holds the test until one call has been counted, and the results are read after that.
 * Displayed text is found by a recursive search, so the checks don't depend on how the card nests
 * its views.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardViewModel.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace bill_card_tests {

using BillCardTest = DeviceSessionEndToEnd;

// Whether the view tree shows a label with exactly this text.
bool billCardShows(const std::shared_ptr<platform::View>& view, const std::string& text) {
    // A null view shows nothing, so callers need no check of their own.
    if (!view) return false;
    if (auto label = std::dynamic_pointer_cast<platform::Label>(view); label && label->text() == text) return true;
    // A button's title is read from the control for its normal state, so a match doesn't rely on
    // the title being a label among the subviews.
    if (auto button = std::dynamic_pointer_cast<platform::Button>(view);
        button && button->title(platform::ControlState::normal) == text) {
        return true;
    }
    for (const auto& subview : view->subviews()) {
        if (billCardShows(subview, text)) return true;
    }
    return false;
}

// The account owner's bill card from the Sandbox: the full card with the
// account's total due and the pay button.
TEST_F(BillCardTest, TheOwnersFullBillCardCarriesTheAccountsTotalDue) {
    auto screen = std::make_shared<AppBaseViewController>();
    auto presenter = std::make_shared<BaseLandingPresenter>();
    screen->setPresenterObject(presenter);
    // The card's page is on the screen while it loads, as the Dashboard is.
    auto window = std::make_shared<platform::Window>();
    window->setRootViewController(platform::NavigationController::make(screen));
    window->makeKeyAndVisible();
    auto manager = std::make_shared<BillingCardManager>();
    int calls = 0;
    std::shared_ptr<veltroui::CardView> card;
    std::shared_ptr<ErrorEntity> error;
    // The callback writes to this test's locals by reference, so the wait below has to stay in the
    // same scope. The result is a variant: one call sets the card or the error, not both.
    manager->getBillingCard(screen, presenter, [&](BillingCardManager::Result result) {
        ++calls;
        if (auto* view = std::get_if<std::shared_ptr<veltroui::CardView>>(&result)) card = *view;
        if (auto* failure = std::get_if<std::shared_ptr<ErrorEntity>>(&result)) error = *failure;
    });
    waitFor([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    // These two checks are fatal because the lines below use the card and read its view model.
    ASSERT_FALSE(error);
    ASSERT_TRUE(card);
    EXPECT_FALSE(manager->isDeviceUser());
    ASSERT_TRUE(manager->billingViewModel());
    EXPECT_EQ(manager->billingViewModel()->financialStatus->totalDue, 182.45);
    EXPECT_TRUE(billCardShows(card, getLocalizedString("Billing.Summary.YourTotalDue")));
    EXPECT_TRUE(billCardShows(card, "$182.45"));
    EXPECT_TRUE(billCardShows(card, getLocalizedString("Billing.Summary.MakePayment")));
    EXPECT_TRUE(manager->nextDueText().has_value()) << "the status line under the amount";
}

} // namespace bill_card_tests
} // namespace veltro::testing
