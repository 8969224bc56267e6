/*
 * Takes an upgrade through the life of a cart by calling the cart's interactors and repository
 * against the Sandbox, without any screen. Each helper starts one request with the callbacks of an
 * Outcome, waits for it and hands back the result. Two shared objects link the requests:
 * ShoppingEntity holds what the next add sends, and ShoppingCartEntity the ID of the cart a
 * confirmation is for. So chooseUpgrade() comes before add(), and a test that confirms a
 * particular cart sets its ID first.
 */
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

#include <memory>
#include <string>

#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace cart_tests {

using rizirara::CartDetailsEntity;
using rizirara::CartInteractor;
using rizirara::CartStatusEntity;
using rizirara::ShoppingCartEntity;
using rizirara::ShoppingEntity;
using Section = CartStatusEntity::UpgradeSummarySection;

// Account 100000001's device session puts an upgrade phone of the sale items
// into its cart, reprices it for another ZIP code, removes it, and orders one.
class Cart : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        // The shared cart outlives a test, so an ID left by an earlier one would otherwise be used
        // here.
        ShoppingCartEntity::shared()->clear();
    }
    void TearDown() override {
        ShoppingCartEntity::shared()->clear();
        ShoppingEntity::shared()->clear();
        DeviceSessionEndToEnd::TearDown();
    }

    // Fills the session that add() reads. The contract must belong to the item, which is why both
    // IDs begin with ITEM-TP13-128-MID.
    void chooseUpgrade() {
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        auto session = ShoppingEntity::shared();
        session->itemId = "ITEM-TP13-128-MID";
        session->contractPricing = rizirara::testing::contractPricing("ITEM-TP13-128-MID-FIN24", false);
        session->ptn = "5550100";
        session->protectionServices = {"CPXPLUS"};
    }
    std::string add() {
        Outcome<std::shared_ptr<rizirara::AddedPackageToCartEntity>> added;
        CartInteractor().addPackage(added.receive(), added.fail(), nullptr);
        waitFor(added);
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT. A
        // failed add gives an empty string, and the tests stop on that.
        EXPECT_TRUE(added.value && *added.value) << added.code();
        return added.value && *added.value ? (*added.value)->packages.at(0).packageId : std::string();
    }
    std::shared_ptr<CartDetailsEntity> details() {
        Outcome<std::shared_ptr<CartDetailsEntity>> outcome;
        // Goes to the repository directly and then stores the cart's ID itself, so reading the
        // details also selects that cart for the requests that follow.
        rizirara::CartRepositoryImpl().getCartDetails(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        EXPECT_TRUE(outcome.value) << outcome.code();
        if (!outcome.value) return nullptr;
        ShoppingCartEntity::shared()->cartID = (*outcome.value)->cartID;
        return *outcome.value;
    }
    std::shared_ptr<rizirara::CartSummaryEntity> summary() {
        Outcome<std::shared_ptr<rizirara::CartSummaryEntity>> outcome;
        CartInteractor().getCartSummary(outcome.receive(), outcome.fail());
        waitFor(outcome);
        // A failed request becomes null here, without a message.
        return outcome.value.value_or(nullptr);
    }
    std::shared_ptr<CartStatusEntity> status() {
        Outcome<std::shared_ptr<CartStatusEntity>> outcome;
        rizirara::CartStatusInteractor().getCartStatus(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        return outcome.value.value_or(nullptr);
    }
    // Returns the whole outcome, as the tests look at refusals as often as at a placed order.
    Outcome<std::shared_ptr<rizirara::OrderConfirmationEntity>> confirm() {
        Outcome<std::shared_ptr<rizirara::OrderConfirmationEntity>> outcome;
        rizirara::OrderConfirmationInteractorImpl().postConfirmCart(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        return outcome;
    }
};

TEST_F(Cart, AddSeeRepriceAndRemoveAPackage) {
    chooseUpgrade();
    const std::string packageId = add();
    ASSERT_FALSE(packageId.empty());
    // The add started a fresh shopping session.
    EXPECT_FALSE(ShoppingEntity::shared()->itemId);

    auto cart = details();
    ASSERT_TRUE(cart);
    ASSERT_EQ(cart->packages.size(), 1u);
    EXPECT_EQ(cart->cartType, CartDetailsEntity::CartType::upgrade);
    const auto& sub = cart->packages[0].subpackage;
    EXPECT_EQ(sub.device.itemID, "ITEM-TP13-128-MID");
    EXPECT_EQ(sub.device.contractInfo.contractID, "ITEM-TP13-128-MID-FIN24");
    EXPECT_EQ(sub.currentSubscriberInfo->ptn, "5550100");
    ASSERT_EQ(sub.services.size(), 1u);
    EXPECT_EQ(sub.services[0].serviceSOCSKU, "CPXPLUS");
    // 33.34 a month for the phone and 15.00 for protection, less the 5.00
    // monthly device credit (the bill's taxes come with the bill); nothing is
    // paid (nor taxed) today.
    EXPECT_DOUBLE_EQ(cart->cartPrice.totalMonthlyPriceBeforeDiscount, 48.34);
    EXPECT_DOUBLE_EQ(cart->cartPrice.firstMonthInvoiceTotalCharge, 43.34);
    EXPECT_DOUBLE_EQ(cart->cartPrice.totalTax, 0);
    EXPECT_DOUBLE_EQ(cart->cartPrice.todaysTotalCharge, 0);

    auto before = summary();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->shoppingZipCode, "10001");
    EXPECT_EQ(before->itemsCount.upgradeLineCount, 1);
    EXPECT_EQ(before->remainingLineLimit, 2);

    auto checkout = status();
    ASSERT_TRUE(checkout);
    EXPECT_EQ(checkout->status, "INCOMPLETE");
    EXPECT_TRUE(checkout->complete.empty());
    // Nothing is complete yet, but the payment section may already be filled in.
    EXPECT_TRUE(checkout->isUpdationAllowedFor(Section::PAYMENT_INFO));

    // The update reports only success or failure, so its effect on the prices has to be read with
    // a new details() call.
    Outcome<> moved;
    rizirara::CartRepositoryImpl().updateCart(rizirara::CartRequestEntity("98101"), moved.succeed(), moved.fail(),
                                              nullptr);
    waitFor(moved);
    ASSERT_TRUE(moved.value) << moved.code();
    // Read afresh in 98101 (10.25 %): still nothing today to tax, the same months.
    const auto moved98101 = details();
    ASSERT_TRUE(moved98101);
    EXPECT_DOUBLE_EQ(moved98101->cartPrice.totalTax, 0);
    EXPECT_DOUBLE_EQ(moved98101->cartPrice.firstMonthInvoiceTotalCharge, 43.34);
    EXPECT_EQ(summary()->shoppingZipCode, "98101");

    Outcome<> removed;
    CartInteractor().deletepackage(packageId, removed.succeed(), removed.fail(), nullptr);
    waitFor(removed);
    ASSERT_TRUE(removed.value) << removed.code();
    // Removing the only package also makes the app forget the cart's ID. The cart itself lives on
    // in the Sandbox: the next details() finds it empty under the same ID and stores that ID
    // again.
    EXPECT_FALSE(ShoppingCartEntity::shared()->cartID);
    auto emptied = details();
    ASSERT_TRUE(emptied);
    EXPECT_TRUE(emptied->packages.empty());
    EXPECT_EQ(emptied->cartID, cart->cartID);
}

TEST_F(Cart, AnOrderIsPlacedOnceEverySectionIsComplete) {
    chooseUpgrade();
    ASSERT_FALSE(add().empty());
    // Kept in a local copy, because the shared ID is set again before each later confirmation and
    // the order's number is derived from it.
    const std::string cartID = details()->cartID;

    // The cart has a package but no finished checkout section, so the confirmation must be refused
    // with a code and place nothing.
    auto refused = confirm();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.code(), "CHECKOUT_INCOMPLETE");

    // Completes the sections inside the Sandbox, in place of the checkout steps a user would go
    // through.
    sandbox::markCartSectionsComplete(*sandbox_, rizirara::AccountsInteractor().getCurrentAccountId());
    // Names the cart explicitly, so the result does not depend on what the refused attempt left in
    // the shared object.
    ShoppingCartEntity::shared()->cartID = cartID;
    auto placed = confirm();
    ASSERT_TRUE(placed.value && *placed.value) << placed.code();
    EXPECT_EQ((*placed.value)->orderConfirmationID, "ORD-" + cartID);
    EXPECT_EQ((*placed.value)->cart->cartID, cartID);
    EXPECT_EQ((*placed.value)->payment->cardNumber, "************1111");

    // The order is placed: a second confirmation of that cart is a sales error,
    // and the account has a new, empty cart.
    ShoppingCartEntity::shared()->cartID = cartID;
    auto twice = confirm();
    ASSERT_TRUE(twice.error);
    EXPECT_EQ(twice.code(), "ORDER_ALREADY_CONFIRMED");
    auto next = details();
    // details() stores the new cart's ID, so the two IDs can differ only if the account really got
    // another cart.
    EXPECT_NE(next->cartID, cartID);
    EXPECT_TRUE(next->packages.empty());
}

TEST_F(Cart, AnotherAccountsCartIsRefused) {
    // The ID carries another account's number while the session stays with its own account. The
    // answer must be a plain 403, not a checkout error about the cart's contents.
    ShoppingCartEntity::shared()->cartID = "C-100000002-1";
    auto refused = confirm();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->statusCode, 403);
}

} // namespace cart_tests
} // namespace veltro::testing
