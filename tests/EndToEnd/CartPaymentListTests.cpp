#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace cart_payment_list_end_to_end_tests {

using platform::UIDriver;

// The checkout summary as the list's opener: it keeps the chosen wallet id.
class CheckoutOpener : public AppBaseViewController, public SelectPaymentDelegate {
public:
    void selectedPayment(const std::string& id) override { chosen.push_back(id); }
    std::vector<std::string> chosen;
};

// Account 100000001's checkout opens its cart's payment-method list over the
// Sandbox, with a device that pays with Visa in its wallet.
class CartPaymentListEndToEnd : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        registerAppScreens();
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
        rizirara::ShoppingCartEntity::shared()->cartID = "CURRENT";
        window_ = std::make_shared<platform::Window>();
        opener_ = std::make_shared<CheckoutOpener>();
        stack_ = platform::NavigationController::make(opener_);
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
    }
    void TearDown() override {
        rizirara::ShoppingCartEntity::shared()->clear();
        veltroui::ApplePayManager::setWalletNetworks({});
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
    void tapText(const std::string& text) {
        ASSERT_TRUE(UIDriver::tapText(window_, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::NavigationController> stack_;
    std::shared_ptr<CheckoutOpener> opener_;
};

// The list shows the cart's cards, the wallet and the add row; the expired
// card is marked, yet a tap hands it back by its wallet id like any other,
// and the list is gone.
TEST_F(CartPaymentListEndToEnd, TheCartsCardsAreShownAndTheExpiredOneIsChosenLikeAnyOther) {
    auto list = std::dynamic_pointer_cast<SelectPaymentViewController>(
        Utils::getStoryboardInitialViewController("SelectPayment"));
    ASSERT_TRUE(list);
    list->setSalesFlow(true);
    list->selectPaymentPresenter()->setDelegate(opener_);
    stack_->pushViewController(list, false);
    waitFor([&] { return !list->selectPaymentPresenter()->displayedSections().empty(); });

    for (const std::string& shown : std::vector<std::string>{"Visa-*1111", "Amex-*0005", "Mastercard-*4444", getLocalizedString("ApplePay.Title"),
                                    getLocalizedString("ManagePayment.AddPayment.Title"), getLocalizedString("PaymentMethod.Expired")}) {
        EXPECT_TRUE(UIDriver::findText(window_, shown)) << shown;
    }
    tapText("Mastercard-*4444");
    EXPECT_FALSE(list->presentedViewController());
    EXPECT_EQ(opener_->chosen, std::vector<std::string>{"W-MC-4444"});
    EXPECT_EQ(stack_->topViewController(), opener_);
}

} // namespace cart_payment_list_end_to_end_tests
} // namespace veltro::testing
