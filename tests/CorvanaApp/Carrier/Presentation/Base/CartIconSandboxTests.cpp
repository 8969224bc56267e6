#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/View.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartSandbox.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

namespace veltro::testing {
namespace cart_icon_sandbox_tests {

using platform::UIDriver;

// The bar's Cart icon of the tab screens, answered by the Sandbox, with the
// application's own spoken texts.
class CartIconSandboxTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        useTheApplicationsEnglishTexts();
        signInUser("owner1");
    }
    static std::shared_ptr<platform::BarButtonItem> cartIcon(const platform::ViewController& screen) {
        for (const auto& item : screen.navigationItem().rightBarButtonItems()) {
            if (item->accessibilityIdentifier() == "navBar.cart") return item;
        }
        return nullptr;
    }
    // What a screen reader says of the Cart icon on the tab's root screen.
    std::string spokenCart(int tab) {
        tabs->setSelectedIndex(tab);
        loop->runUntilIdle();
        auto root = selectedStack()->viewControllers().front();
        auto icon = cartIcon(*root);
        if (!icon || !icon->customView()) return "no cart icon";
        return icon->customView()->spokenText();
    }
    bool topIsTheReviewCart() const {
        return std::dynamic_pointer_cast<CartSummaryViewController>(selectedStack()->topViewController()) != nullptr;
    }
};

// From each tab, the icon opens the review cart of the person's own cart:
// empty before anything is added, the package's row once one is.
TEST_F(CartIconSandboxTest, TheIconOpensTheReviewCartFromEveryTab) {
    rebuildTabs();
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        tabs->setSelectedIndex(tab);
        loop->runUntilIdle();
        auto root = selectedStack()->viewControllers().front();
        auto icon = cartIcon(*root);
        ASSERT_TRUE(icon);
        ASSERT_TRUE(UIDriver::tapBarButton(icon, root).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert()) << "no general error";
        ASSERT_TRUE(topIsTheReviewCart());
        EXPECT_TRUE(UIDriver::findText(window, "Your cart is empty"));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }

    ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"));
    tabs->setSelectedIndex(0);
    loop->runUntilIdle();
    auto dashboard = selectedStack()->viewControllers().front();
    ASSERT_TRUE(UIDriver::tapBarButton(cartIcon(*dashboard), dashboard).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(topIsTheReviewCart());
    EXPECT_FALSE(UIDriver::findText(window, "Your cart is empty"));
    EXPECT_TRUE(UIDriver::findText(window, "Testphone 13"));
}

// The icon says whether the cart holds anything, as the cart is on the server now.
TEST_F(CartIconSandboxTest, TheIconSaysWhatTheCartHolds) {
    rebuildTabs();
    EXPECT_EQ(spokenCart(0), "Cart, Empty");
    ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"));
    for (int tab : {1, 2, 0}) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(spokenCart(tab), "Cart, Has items");
    }
}

// Every screen of the shop flow up to the cart shows the icon, and it says
// what the cart holds (the protection's disclosure and decline pages ask for
// the cart too, but show nothing on the right of their bar).
class ShopFlowCartIcon : public CartIconSandboxTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShopFlowCartIcon, TheScreenShowsTheCartIcon) {
    auto screen = openCatalogueScreen(*this, catalogueScreen(GetParam()));
    ASSERT_TRUE(screen);
    auto icon = cartIcon(*screen);
    ASSERT_TRUE(icon && icon->customView()) << GetParam() << " shows no cart icon";
    const std::string spoken = icon->customView()->spokenText();
    EXPECT_TRUE(spoken == "Cart, Empty" || spoken == "Cart, Has items") << spoken;
}

INSTANTIATE_TEST_SUITE_P(, ShopFlowCartIcon,
                         ::testing::Values("PhoneWall", "ShoppingIntent", "ProductDetails", "DeviceOverview",
                                           "PromoDetails", "PricingOptions", "SalesPlans", "CurrentDevice",
                                           "AALTradeIn", "TradeInDeviceConditionDetails", "EquipmentProtection",
                                           "QVSplashScreen", "QVProductDetails"),
                         [](const auto& info) { return info.param; });

} // namespace cart_icon_sandbox_tests
} // namespace veltro::testing
