/*
 * Puts a cart's payment-method list on screen with Sandbox data and checks that the stored cards,
 * the expired mark and the add row are shown. The test gives the shared cart an ID, pushes a
 * delegate screen and then the list above it, runs the loop, and only then draws and looks for
 * labels. The wallet networks and the cart are shared state that outlives the fixture, so teardown
 * resets both.
 */
#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace cart_payment_list_render_tests {

// The checkout summary under the list.
class CheckoutOpener : public veltro::AppBaseViewController, public veltro::SelectPaymentDelegate {
public:
    void selectedPayment(const std::string&) override {}
};

// owner1's cart payment-method list with the Sandbox's data, in a
// phone-sized window; the grab is left in the build folder for a person to
// look at.
class CartPaymentListRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        // skip_existing matters when an image is already in the folder: without it the copy would
        // throw on the first file that exists.
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    }
    void TearDown() override {
        veltroui::ApplePayManager::setWalletNetworks({});
        rizirara::ShoppingCartEntity::shared()->clear();
        RenderedScreenTest::TearDown();
    }
};

TEST_F(CartPaymentListRenderTest, TheStoredCardsTheExpiredOneTheWalletAndTheAddRow) {
    signInUser("owner1");
    rebuildTabs();
    rizirara::ShoppingCartEntity::shared()->cartID = "CURRENT";
    push(std::make_shared<CheckoutOpener>());
    // The cast gives null if the storyboard yields another kind of controller, and the assertion
    // below stops the test before the pointer is used.
    auto list = std::dynamic_pointer_cast<veltro::SelectPaymentViewController>(
        veltro::Utils::getStoryboardInitialViewController("SelectPayment"));
    ASSERT_TRUE(list);
    // The sales flow and the selected ID are set before the push, so the list has both by the time
    // it comes on screen.
    list->setSalesFlow(true);
    list->selectPaymentPresenter()->setSelectedId(std::string("W-VISA-1111"));
    push(list);
    // Work queued by the push has to finish before the draw, because the checks read the labels as
    // they stand then.
    loop->runUntilIdle();
    draw();
    for (const std::string shown : {"Visa-*1111", "Amex-*0005", "Mastercard-*4444"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(shown))) << shown;
    }
    // These two texts are looked up by key, so a reworded string needs no change here.
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("PaymentMethod.Expired"))));
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("ManagePayment.AddPayment.Title"))));
    EXPECT_GT(qttest::saveGrab(root(), "cart-payment-list"), 0u);
}

} // namespace cart_payment_list_render_tests
