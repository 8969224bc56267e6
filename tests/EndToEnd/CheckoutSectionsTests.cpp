/*
 * Walks a cart through checkout against the sandbox, section by section, and checks the order that
 * comes back. A request has the same shape throughout: an interactor gets its success and failure
 * callbacks from an Outcome, waitFor() waits for the answer, and the value or error code is
 * checked. The interactors are temporaries, so progress from one step to the next is carried by
 * the shared shopping and cart entities and by the sandbox, not by local objects. The second test
 * swaps the shared cart id and expects a refusal.
 */
#include "tests/EndToEnd/SalesCartEndToEnd.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesPersonalInfoInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace checkout_sections_tests {

using rizirara::AddressEntity;
using rizirara::CartStatusEntity;
using rizirara::DeliveryEntity;
using rizirara::DeviceDeliveryType;
using rizirara::PersonalInfoEntity;
using rizirara::ShippingEntity;
using rizirara::ShoppingCartEntity;
using rizirara::ShoppingEntity;
using Section = CartStatusEntity::UpgradeSummarySection;

// Account 100000001's device session fills the personal information,
// shipping and delivery sections of an upgrade order and places it.
class CheckoutSections : public SalesCartEndToEnd {
protected:
    // The upgrade flow is started and the shared session filled before putIntoCart() runs, so a
    // test body begins with the item already in the cart.
    void SetUp() override {
        SalesCartEndToEnd::SetUp();
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        auto session = ShoppingEntity::shared();
        session->itemId = "ITEM-TP13-128-MID";
        session->contractPricing = rizirara::testing::contractPricing("ITEM-TP13-128-MID-FIN24", false);
        session->ptn = "5550100";
        ASSERT_NO_FATAL_FAILURE(putIntoCart());
    }

    // Asks again on each call, so the caller sees the sections as they stand after its latest
    // save. Gives null when no value arrived and, unlike the two helpers below, records no failure
    // of its own.
    std::shared_ptr<CartStatusEntity> status() {
        Outcome<std::shared_ptr<CartStatusEntity>> outcome;
        rizirara::CartStatusInteractor().getCartStatus(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        return outcome.value.value_or(nullptr);
    }
    std::shared_ptr<PersonalInfoEntity> personalInfo() {
        Outcome<std::shared_ptr<PersonalInfoEntity>> outcome;
        rizirara::SalesPersonalInfoInteractorImpl().getPersonalInfo(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        // EXPECT rather than ASSERT, because a fatal googletest assertion can only be used in a
        // function returning void. A failed load is recorded with its code and the caller gets
        // null.
        EXPECT_TRUE(outcome.value) << outcome.code();
        return outcome.value.value_or(nullptr);
    }
    std::shared_ptr<DeliveryEntity> delivery() {
        Outcome<std::shared_ptr<DeliveryEntity>> outcome;
        rizirara::SalesDeliveryInteractor().getCartDeliveryDetails(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        EXPECT_TRUE(outcome.value) << outcome.code();
        return outcome.value.value_or(nullptr);
    }
};

TEST_F(CheckoutSections, TheOrderIsPlacedWithTheSectionsTheBuyerFilled) {
    auto info = personalInfo();
    ASSERT_TRUE(info && info->address);
    EXPECT_EQ(info->name.firstName, "Alex");

    auto changed = std::make_shared<PersonalInfoEntity>(
        rizirara::SalesCustomerName{"Ada", "Lovelace"}, rizirara::SalesCustomerContact{"3125550199", "ada@example.com"},
        std::make_shared<AddressEntity>("10 Elm St", std::nullopt, std::nullopt, "60614", "Chicago", "IL"));
    Outcome<> saved;
    rizirara::SalesPersonalInfoInteractorImpl().savePersonalInfo(*status(), changed, saved.succeed(), saved.fail(),
                                                                 nullptr);
    waitFor(saved);
    ASSERT_TRUE(saved.value) << saved.code();
    EXPECT_EQ(personalInfo()->address->zip, "60614");

    Outcome<std::shared_ptr<rizirara::ShippingOptionsEntity>> options;
    rizirara::SalesShippingInteractor().getShippingOptions(options.receive(), options.fail(), nullptr);
    waitFor(options);
    ASSERT_TRUE(options.value) << options.code();
    // The second option, index 1, is chosen below, so the count has to hold before it is read.
    ASSERT_EQ((*options.value)->shippingOptions.size(), 2u);
    Outcome<> shipped;
    rizirara::SalesShippingInteractor().updateShippingAddress(
        std::make_shared<ShippingEntity>((*options.value)->shippingOptions[1]->code, nullptr), shipped.succeed(),
        shipped.fail(), nullptr);
    waitFor(shipped);
    ASSERT_TRUE(shipped.value) << shipped.code();
    // The refused DRONE update must leave the accepted choice in place: SHIPPING_INFO is still
    // expected among the complete sections later.
    Outcome<> unknown;
    rizirara::SalesShippingInteractor().updateShippingAddress(std::make_shared<ShippingEntity>("DRONE", nullptr),
                                                              unknown.succeed(), unknown.fail(), nullptr);
    waitFor(unknown);
    EXPECT_EQ(unknown.code(), "INVALID_REQUEST");

    Outcome<std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>>> kinds;
    rizirara::SalesDeliveryInteractor().getDeliveryOptions(kinds.receive(), kinds.fail(), nullptr);
    waitFor(kinds);
    ASSERT_TRUE(kinds.value) << kinds.code();
    ASSERT_EQ(kinds.value->size(), 2u);
    EXPECT_EQ((*kinds.value)[1]->deliveryType, DeviceDeliveryType::PIS);
    // The cart already has a delivery of type STH before anything is chosen, so the pick-up below
    // replaces a default instead of filling a gap.
    EXPECT_EQ(delivery()->deliveryType, DeviceDeliveryType::STH);

    // The request names the store only as 2101. The name Veltro Lakeview is in none of the values
    // sent, so finding it in the delivery read afterwards shows that it was added from the store's
    // own data.
    auto pickUp = std::make_shared<DeliveryEntity>(
        DeviceDeliveryType::PIS, 15, "2101", "Wed, 13 Feb 2019 16:00:00 GMT",
        DeliveryEntity::AppointmentContactInformation("Ada", "Lovelace", "3125550199", "ada@example.com"),
        DeliveryEntity::SearchCriteriaInfo("60657", 10));
    Outcome<> picked;
    rizirara::SalesDeliveryInteractor().updateCartDelivery(pickUp, picked.succeed(), picked.fail(), nullptr);
    waitFor(picked);
    ASSERT_TRUE(picked.value) << picked.code();
    auto chosen = delivery();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->storeName, "Veltro Lakeview");
    EXPECT_EQ(chosen->storeAddress->zip, "60657");

    auto checkout = status();
    // Looks for each section separately, so neither the order of the list nor further complete
    // sections matter.
    for (Section done : {Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::SHIPPING_INFO,
                         Section::DELIVERY_INFO}) {
        EXPECT_NE(std::find(checkout->complete.begin(), checkout->complete.end(), done), checkout->complete.end());
    }
    // No step so far has filled in payment. Expecting it here also catches a status that simply
    // reports everything as complete.
    EXPECT_NE(std::find(checkout->incomplete.begin(), checkout->incomplete.end(), Section::PAYMENT_INFO),
              checkout->incomplete.end());

    // The test sends no payment through an interactor, so the sandbox's cart for the current
    // account is changed directly before the order is confirmed. This has to stay after the status
    // check above, which expects payment to be open.
    sandbox::markCartSectionsComplete(*sandbox_, rizirara::AccountsInteractor().getCurrentAccountId());
    Outcome<std::shared_ptr<rizirara::OrderConfirmationEntity>> placed;
    rizirara::OrderConfirmationInteractorImpl().postConfirmCart(placed.receive(), placed.fail(), nullptr);
    waitFor(placed);
    // The optional tells that a value was delivered, the pointer inside it that there is an order;
    // both must hold before the fields are read.
    ASSERT_TRUE(placed.value && *placed.value) << placed.code();
    EXPECT_EQ((*placed.value)->contact->contactDetails.email, "ada@example.com");
    ASSERT_TRUE((*placed.value)->delivery);
    EXPECT_EQ((*placed.value)->delivery->storeId, "2101");
    EXPECT_EQ((*placed.value)->payment->cardNumber, "************1111");
}

TEST_F(CheckoutSections, AnotherAccountsCartIsRefused) {
    // Only the shared cart id changes. The session is still that of account 100000001, while the
    // id now carries the number 100000002.
    ShoppingCartEntity::shared()->cartID = "C-100000002-1";
    Outcome<std::shared_ptr<PersonalInfoEntity>> outcome;
    rizirara::SalesPersonalInfoInteractorImpl().getPersonalInfo(outcome.receive(), outcome.fail(), nullptr);
    waitFor(outcome);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->statusCode, 403);
}

} // namespace checkout_sections_tests
} // namespace veltro::testing
