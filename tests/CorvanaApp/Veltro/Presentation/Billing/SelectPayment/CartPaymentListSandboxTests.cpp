/*
 * Runs the cart's payment list end to end as a signed-in user, against the Sandbox's own answers
 * rather than answers scripted here. An opener screen goes on the stack first and the list is
 * pushed over it in its sales flow, so a choice can be followed from the tapped text, through the
 * presenter's delegate, back to the opener. The wallet networks and the shared cart are set
 * through static calls and outlive a test, so the fixture resets them on the way out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSelectPaymentDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace cart_payment_list_sandbox_tests {

using platform::UIDriver;

// The checkout summary as the list's opener.
class CheckoutOpener : public AppBaseViewController, public SelectPaymentDelegate {
public:
    void selectedPayment(const std::string& id) override { chosen.push_back(id); }
    std::vector<std::string> chosen;
};

class CartPaymentListSandboxTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        // Without a network the device can pay with, the wallet row would be missing and the five
        // expected titles would not line up.
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    }
    void TearDown() override {
        veltroui::ApplePayManager::setWalletNetworks({});
        // The cart is a shared instance, so a cart id left in it would reach whichever test runs
        // next.
        rizirara::ShoppingCartEntity::shared()->clear();
        SandboxScreenTest::TearDown();
    }
    // The texts of the list's rows, spacers and dividers left out.
    std::vector<std::string> rowTitles() const {
        std::vector<std::string> titles;
        // Reads the presenter's first section, not the table. at(0) throws when nothing has
        // loaded, so the caller asserts that there are sections first.
        for (const auto& row : list->selectPaymentPresenter()->displayedSections().at(0).listRowItems) {
            // The attributed title wins when a row has both; a row with neither adds nothing,
            // which is how spacers and dividers drop out.
            if (row->attributedTitle) titles.push_back(row->attributedTitle->string());
            else if (row->title) titles.push_back(*row->title);
        }
        return titles;
    }
    void tapText(const std::string& text) {
        // A failed ASSERT leaves this helper, not the test that called it, so the caller's later
        // expectations still run.
        ASSERT_TRUE(UIDriver::tapText(window, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }

    std::shared_ptr<CheckoutOpener> opener;
    std::shared_ptr<SelectPaymentViewController> list;
};

// owner1's checkout opens the list over the Sandbox's cart payment options:
// the two valid stored cards, the expired one, the wallet row and the add
// row; the expired card is marked, yet a tap hands back its wallet id.
TEST_F(CartPaymentListSandboxTest, TheCartsCardsAreListedAndTheExpiredOneIsChosenOnATap) {
    signInUser("owner1");
    rebuildTabs();
    // The options are requested for this cart, so its id has to be in place before the list is
    // pushed.
    rizirara::ShoppingCartEntity::shared()->cartID = "CURRENT";
    opener = push(std::make_shared<CheckoutOpener>());
    list = std::dynamic_pointer_cast<SelectPaymentViewController>(Utils::getStoryboardInitialViewController("SelectPayment"));
    ASSERT_TRUE(list);
    // The flow and the delegate are set before the push, so the list has both by the time it
    // loads.
    list->setSalesFlow(true);
    list->selectPaymentPresenter()->setDelegate(opener);
    push(list);
    loop->runUntilIdle();
    ASSERT_FALSE(list->selectPaymentPresenter()->displayedSections().empty()) << "the options were answered";

    const auto titles = rowTitles();
    // Stops the test on a wrong count, since the lines below index up to titles[4].
    ASSERT_EQ(titles.size(), 5u);
    EXPECT_EQ(titles[0], "Visa-*1111");
    EXPECT_EQ(titles[1], "Amex-*0005");
    EXPECT_EQ(titles[2], "Mastercard-*4444");
    EXPECT_EQ(titles[3], getLocalizedString("ApplePay.Title"));
    EXPECT_EQ(titles[4], getLocalizedString("ManagePayment.AddPayment.Title"));
    EXPECT_TRUE(UIDriver::findText(window, getLocalizedString("PaymentMethod.Expired")));

    tapText("Mastercard-*4444");
    EXPECT_FALSE(shownAlert());
    // Comparing the whole vector also proves that the id was handed back exactly once.
    EXPECT_EQ(opener->chosen, std::vector<std::string>{"W-MC-4444"});
    EXPECT_EQ(topScreen(), opener);
}

} // namespace cart_payment_list_sandbox_tests
} // namespace veltro::testing
