/*
 * Walks one signed-in user through the shop in a single long test, from a filter card to the
 * product page and out again. Each step acts on the screen that the step before opened, so the
 * order is fixed, and an ASSERT on the top screen stops the test where the road breaks. Alongside
 * the screens, the test follows the shared ShoppingEntity: filter, flow and item are filled on the
 * way in, and flow and item are gone after leaving. The loop is run idle after the taps so that
 * answers and transitions are finished before the next look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {
namespace shop_flow_sandbox_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

// Index handed to the tab bar's setSelectedIndex; it has to follow any change in the order of the
// tabs.
constexpr int kShopTab = 2;

// owner1 shops from the Shop tab through the application's own screens,
// each answered by the Sandbox: nothing stands in for a screen of the road.
class ShopFlowSandboxTest : public SandboxScreenTest {
protected:
    // A failed tap ends only this helper, not the test, so the callers check the resulting screen
    // with topIs right afterwards.
    void tapText(const std::string& text) {
        ASSERT_TRUE(UIDriver::tapText(window, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // False also for an empty stack and for a top screen that does not implement Sales, whatever
    // its class is called.
    bool topIs(const std::string& className) const {
        auto top = selectedStack()->topViewController();
        auto sales = std::dynamic_pointer_cast<Sales>(top);
        return sales && sales->isKindOf(className);
    }
    // Gives the first cell whose text matches exactly, so "256 GB" has to be written as the page
    // shows it; null when no cell matches.
    std::shared_ptr<SizeCell> size(const std::shared_ptr<platform::View>& page, const std::string& text) const {
        for (const auto& cell : viewsOfKind<SizeCell>(page)) {
            if (cell->size() == text) return cell;
        }
        return nullptr;
    }
};

// Shop → "All phones" → shopping intent → line 1 → phone wall → Testphone 13
// → product page → 256 GB → Add to cart (twice) → the session holds that
// item; leaving the flow then brings back the Shop tab's root with the
// session empty.
TEST_F(ShopFlowSandboxTest, FromAShopFilterToTheProductPageAndBack) {
    signInUser("owner1");
    // The tabs are built again after the sign-in, so their screens start out with the user in
    // place.
    rebuildTabs();
    tabs->setSelectedIndex(kShopTab);
    loop->runUntilIdle();
    // Kept to compare by identity at the end: leaving has to bring back this very screen, not a
    // new one of the same class.
    const auto shopRoot = selectedStack()->topViewController();
    ASSERT_TRUE(shopRoot);
    const auto cartBefore = rizirara::ShoppingCartEntity::shared();

    // The filter cards are pictures, named for the screen reader.
    auto landing = std::dynamic_pointer_cast<ShopLandingViewController>(shopRoot);
    ASSERT_TRUE(landing);
    // Reached through the landing screen's presenter, because a picture offers tapText no text to
    // find.
    auto card = landing->presenter()->viewBuilder()->filterView()->collectionView()->cellForItem({0, 0});
    ASSERT_TRUE(card);
    ASSERT_EQ(card->accessibilityLabel(), "All phones");
    ASSERT_TRUE(UIDriver::tap(card).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(topIs("ShoppingIntentViewController"));
    EXPECT_EQ(ShoppingEntity::shared()->filter, "ALL");

    tapText("Alex's phone");
    ASSERT_TRUE(topIs("PhoneWallViewController"));
    EXPECT_EQ(ShoppingEntity::shared()->flow, ShoppingEntity::Flow::upgrade);
    // A newly made interactor already reports the chosen line, so the choice is stored outside the
    // screens that made it.
    EXPECT_EQ(rizirara::SubscribersInteractorImpl().getCurrentSubscriberId(), "SUB-100000001-01");
    ASSERT_TRUE(UIDriver::findText(window, "Testphone 12"));

    tapText("Testphone 13");
    ASSERT_TRUE(topIs("ProductDetailsViewController"));
    auto page = std::dynamic_pointer_cast<ProductDetailsViewController>(selectedStack()->topViewController());
    ASSERT_TRUE(page);
    // Opening the product already puts an item into the session, the 128 GB one. Picking 256 GB
    // below must replace it, which the later check for ITEM-TP13-256-MID shows.
    EXPECT_EQ(ShoppingEntity::shared()->itemId, "ITEM-TP13-128-MID");
    auto headers = viewsOfKind<ProductDetailsView>(page->view());
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers.front()->phoneTitle()->text(), "Testphone 13");
    EXPECT_EQ(headers.front()->ratingLabel()->text(), "4.8");
    EXPECT_FALSE(shownAlert());

    ASSERT_TRUE(UIDriver::tap(size(page->view(), "256 GB")).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    headers = viewsOfKind<ProductDetailsView>(page->view());  // the page is built again for the picked item
    // Still exactly one header: building the page again has to replace the old views, not add to
    // them.
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers.front()->dueMonthlyPrice()->text(), "$25.00") << "the 256 GB's lowest monthly payment";
    // Fetched only after the page was built again, so that the tap goes to the button now on the
    // page.
    auto button = page->presenter()->addToCartButton();
    ASSERT_TRUE(button);
    ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
    // The second tap comes before this test runs the loop again, as a quick double tap would. Its
    // result is not checked, since it may be refused or accepted; what counts is that the session
    // holds the picked item afterwards.
    UIDriver::tapButton(button);
    loop->runUntilIdle();
    EXPECT_EQ(ShoppingEntity::shared()->itemId, "ITEM-TP13-256-MID");

    // Leaving the flow from the page's menu: "No" stays, "Yes" goes back to the Shop tab's root.
    auto shown = std::dynamic_pointer_cast<AppBaseViewController>(selectedStack()->topViewController());
    ASSERT_TRUE(shown);
    const std::string leave = getLocalizedString("Sales.Leave.Shopping");
    // "No" has to come first, because "Yes" takes the page away. The second round also shows that
    // the menu and the question can be opened again after a refusal.
    for (const char* answer : {"No", "Yes"}) {
        shown->showNonLoginOverflowMenu();
        loop->runUntilIdle();
        // shownAlert() is first the menu itself; once its entry is tapped and the loop has run, it
        // is the question, which is why it is fetched again below.
        ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), leave).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), getLocalizedString("Sales.Upgrade.Cancel.Message"));
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, getLocalizedString(answer)).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        if (std::string(answer) == "No") {
            EXPECT_EQ(selectedStack()->topViewController(), shown) << "No stays on the page";
            EXPECT_EQ(ShoppingEntity::shared()->itemId, "ITEM-TP13-256-MID") << "and keeps the choices";
        }
    }
    EXPECT_EQ(selectedStack()->topViewController(), shopRoot);
    // The session is asked for anew, so these checks see what the next shopping trip would start
    // from.
    EXPECT_FALSE(ShoppingEntity::shared()->itemId);
    EXPECT_FALSE(ShoppingEntity::shared()->flow);
    EXPECT_EQ(rizirara::ShoppingCartEntity::shared(), cartBefore) << "the cart is not touched";
}

} // namespace shop_flow_sandbox_tests
} // namespace veltro::testing
