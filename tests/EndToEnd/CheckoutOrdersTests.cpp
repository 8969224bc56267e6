/*
 * Places an upgrade and a new line from the shopping session to the confirmed order. The fixture's
 * helpers stand for the checkout's sections, and the cart behind the service is the state they
 * share: each reads what the cart offers, writes a choice back and waits for the answer. The
 * device and its plan come first, then the cart, the financing offer, the contact, shipping and
 * delivery data, the agreements and the payment. status() tells which sections are still open, and
 * confirm() is refused while one is.
 */
#include "tests/EndToEnd/SalesCartEndToEnd.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesPersonalInfoInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingInteractor.hpp"
#include "Rizirara/Domain/Sales/Financing/FinancingOffersInteractor.hpp"
#include "Rizirara/Domain/Sales/Payment/SalesPaymentInteractor.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/PortIn/PortInInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace checkout_orders_tests {

using rizirara::CartStatusEntity;
using rizirara::CartSummaryPaymentEntity;
using rizirara::OrderConfirmationEntity;
using rizirara::PortInEntity;
using rizirara::ShoppingEntity;
using Section = CartStatusEntity::UpgradeSummarySection;
using LineType = PortInEntity::SubscriptionPortInInfo::LineType;
using Agreements = rizirara::SalesAgreementInteractor;

// Its last four digits come back in the masked number that payWithNewCard() and placeOrder()
// compare, so a change here needs a change there.
constexpr const char* kNewCard = "5555555555554444";

template <typename T>
bool lists(const std::vector<T>& values, T value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Account 100000001's device session places whole orders through the
// interactors the shop screens use, section by section, with no short cut
// into the Sandbox's cart.
class CheckoutOrders : public SalesCartEndToEnd {
protected:
    // The phone financed over 24 months in the shopping session, with the
    // first plan offered for it in this flow.
    void chooseDevice(ShoppingEntity::Flow flow) {
        // The session is started before it is fetched, and filled before the plans are read:
        // getPlans() is given no device or flow of its own.
        ShoppingEntity::startShopping(flow);
        auto session = ShoppingEntity::shared();
        session->itemId = "ITEM-TP13-128-MID";
        session->contractPricing = rizirara::testing::contractPricing("ITEM-TP13-128-MID-FIN24", false);
        // Only an upgrade names an existing line; a new line has no number at this point.
        if (flow == ShoppingEntity::Flow::upgrade) session->ptn = "5550100";
        Outcome<std::shared_ptr<rizirara::SalesPlansEntity>> plans;
        rizirara::SalesPlansInteractorImpl().getPlans(plans.receive(), plans.fail(), nullptr);
        waitFor(plans);
        ASSERT_TRUE(plans.value && *plans.value) << plans.code();
        // Guards the [0] below. The lines of the plan are read with at(0) instead, which throws
        // when the list is empty.
        ASSERT_FALSE((*plans.value)->plans.empty());
        const auto& plan = (*plans.value)->plans[0].planDetails.linesDetail.at(0).planSOCSKU;
        EXPECT_FALSE(plan.empty());
        session->planID = plan;
    }

    void chooseFinancingOffer() {
        rizirara::FinancingOffersInteractor financing;
        Outcome<std::shared_ptr<rizirara::FinancingOffersEntity>> offers;
        financing.getFinancingOffers(offers.receive(), offers.fail(), nullptr);
        waitFor(offers);
        ASSERT_TRUE(offers.value && *offers.value) << offers.code();
        const auto& all = (*offers.value)->cartOfferDetails.offers;
        // The second offer is taken, so the list needs at least two. Choosing one other than the
        // first makes the selection a real choice. Both tests do this after the phone is in the
        // cart.
        ASSERT_GE(all.size(), 2u);
        Outcome<> chosen;
        financing.setFinancingOffer(rizirara::FinancingOfferSelectionEntity(all[1].offerID), chosen.succeed(),
                                    chosen.fail(), nullptr);
        waitFor(chosen);
        ASSERT_TRUE(chosen.value) << chosen.code();
    }

    std::shared_ptr<CartStatusEntity> status() {
        Outcome<std::shared_ptr<CartStatusEntity>> outcome;
        // Asks the service on each call. The entity returned is a snapshot and doesn't follow
        // later steps, so the tests read the status again after a change. A failure is recorded
        // here and gives null, which callers check.
        rizirara::CartStatusInteractor().getCartStatus(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        EXPECT_TRUE(outcome.value && *outcome.value) << outcome.code();
        return outcome.value.value_or(nullptr);
    }

    // Personal information, shipping and delivery as the buyer keeps what
    // the cart offers.
    void fillContactShippingAndDelivery() {
        rizirara::SalesPersonalInfoInteractorImpl people;
        Outcome<std::shared_ptr<rizirara::PersonalInfoEntity>> info;
        people.getPersonalInfo(info.receive(), info.fail(), nullptr);
        waitFor(info);
        ASSERT_TRUE(info.value && *info.value) << info.code();
        // Saving the contact data takes the cart status along with the data itself, so a current
        // one is read first.
        auto checkout = status();
        ASSERT_TRUE(checkout);
        Outcome<> saved;
        // The data is written back just as it was read, like a buyer who accepts the form
        // unchanged.
        people.savePersonalInfo(*checkout, *info.value, saved.succeed(), saved.fail(), nullptr);
        waitFor(saved);
        ASSERT_TRUE(saved.value) << saved.code();

        rizirara::SalesShippingInteractor shipping;
        Outcome<std::shared_ptr<rizirara::ShippingOptionsEntity>> options;
        shipping.getShippingOptions(options.receive(), options.fail(), nullptr);
        waitFor(options);
        ASSERT_TRUE(options.value && *options.value) << options.code();
        ASSERT_FALSE((*options.value)->shippingOptions.empty());
        Outcome<> shipped;
        // The first option offered is chosen by its code; the second argument stays null.
        shipping.updateShippingAddress(
            std::make_shared<rizirara::ShippingEntity>((*options.value)->shippingOptions[0]->code, nullptr),
            shipped.succeed(), shipped.fail(), nullptr);
        waitFor(shipped);
        ASSERT_TRUE(shipped.value) << shipped.code();

        rizirara::SalesDeliveryInteractor delivery;
        Outcome<std::shared_ptr<rizirara::DeliveryEntity>> current;
        delivery.getCartDeliveryDetails(current.receive(), current.fail(), nullptr);
        waitFor(current);
        ASSERT_TRUE(current.value && *current.value) << current.code();
        Outcome<> delivered;
        // The delivery details go back as read. The three sections run strictly one after the
        // other, each saved before the next is opened.
        delivery.updateCartDelivery(*current.value, delivered.succeed(), delivered.fail(), nullptr);
        waitFor(delivered);
        ASSERT_TRUE(delivered.value) << delivered.code();
    }

    // Reads one agreement section and accepts everything it lists.
    template <typename Entity>
    std::shared_ptr<Entity> acceptAll(
        void (Agreements::*read)(std::function<void(std::shared_ptr<Entity>)>, rizirara::FailureBlock,
                                 rizirara::ShowStatusBlock),
        void (Agreements::*write)(std::shared_ptr<const Entity>, rizirara::VoidBlock, rizirara::FailureBlock,
                                  rizirara::ShowStatusBlock)) {
        // Entity is deduced from both method pointers, so a read and a write that belong to
        // different sections don't compile together. What was read is handed back whole, and that
        // counts as the acceptance.
        rizirara::SalesAgreementInteractorImpl agreements;
        Outcome<std::shared_ptr<Entity>> options;
        (agreements.*read)(options.receive(), options.fail(), nullptr);
        waitFor(options);
        EXPECT_TRUE(options.value && *options.value) << options.code();
        // The EXPECT above doesn't stop the function, and a fatal ASSERT can't be used in one that
        // returns a value, so the failed read is left by hand with null.
        if (!options.value || !*options.value) return nullptr;
        Outcome<> accepted;
        (agreements.*write)(*options.value, accepted.succeed(), accepted.fail(), nullptr);
        waitFor(accepted);
        EXPECT_TRUE(accepted.value) << accepted.code();
        // Returned even when the write failed; that failure is already recorded, and the caller
        // can still look at the options.
        return *options.value;
    }

    // Accepts every agreement section the cart status lists as open.
    void acceptAgreements() {
        auto checkout = status();
        ASSERT_TRUE(checkout);
        // A reference into the snapshot held by checkout. It keeps the list from before the
        // acceptance, which is why the status is read again at the end.
        const auto& open = checkout->incomplete;
        ASSERT_TRUE(lists(open, Section::DEVICE_AGREEMENT_INFO));
        ASSERT_TRUE(lists(open, Section::AGREEMENT_TERMS_INFO));
        ASSERT_TRUE(lists(open, Section::PRICING_AGREEMENT_INFO));

        // The device agreements are kept for the checks below. The results of the other two
        // sections are dropped, since acceptAll() records their failures and the final status
        // shows whether they were completed.
        auto devices = acceptAll(&Agreements::getDeviceAgreementOptions, &Agreements::postDeviceAgreementOptions);
        ASSERT_TRUE(devices);
        ASSERT_EQ(devices->specificContractAgreements.size(), 1u);
        // A financed phone signs the installment agreement of its package; the
        // line's own phone is settled no way that asks for a PPOIB.
        EXPECT_EQ(devices->specificContractAgreements[0].contractTermInfo.contractType.type, "EIP");
        acceptAll(&Agreements::getTermsAgreementOptions, &Agreements::postTermsAgreementOptions);
        acceptAll(&Agreements::getPricingAgreementOptions, &Agreements::postPricingAgreementOptions);

        auto accepted = status();
        ASSERT_TRUE(accepted);
        for (Section section : {Section::DEVICE_AGREEMENT_INFO, Section::AGREEMENT_TERMS_INFO,
                                Section::PRICING_AGREEMENT_INFO}) {
            // It isn't enough that the sections were written without an error: the cart itself
            // must list all three as complete.
            EXPECT_TRUE(lists(accepted->complete, section));
        }
    }

    // A card typed in for the order: its number goes through the token
    // exchange before the payment is written.
    void payWithNewCard() {
        rizirara::SalesPaymentInteractorImpl payments;
        Outcome<std::shared_ptr<rizirara::CartPaymentOptionsEntity>> options;
        payments.getCartPaymentOptions(options.receive(), options.fail(), nullptr);
        waitFor(options);
        ASSERT_TRUE(options.value && *options.value) << options.code();
        // The cart has to offer payment by a new card before one is written.
        ASSERT_TRUE(lists((*options.value)->type, CartSummaryPaymentEntity::CartPaymentType::NEW_CARD));

        auto card = rizirara::SalesCreditCardEntity::make("MASTER_CARD", std::string(kNewCard), "12/29", std::nullopt,
                                                          "60614", "737", "Ada Lovelace");
        ASSERT_TRUE(card);
        auto payment =
            std::make_shared<CartSummaryPaymentEntity>(CartSummaryPaymentEntity::CartPaymentType::NEW_CARD, card);
        Outcome<> paid;
        // A successful answer says that the payment was taken, not what was stored, so it is read
        // back below.
        payments.postCartsPayment(payment, paid.succeed(), paid.fail(), nullptr);
        waitFor(paid);
        ASSERT_TRUE(paid.value) << paid.code();

        Outcome<std::shared_ptr<CartSummaryPaymentEntity>> stored;
        payments.getCartPaymentEntity(stored.receive(), stored.fail(), nullptr);
        waitFor(stored);
        ASSERT_TRUE(stored.value && *stored.value) << stored.code();
        auto kept = (*stored.value)->orderCreditCardInfo;
        ASSERT_TRUE(kept && kept->cardNumber);
        // The 16 digits come back as twelve asterisks and the last four: 5555555555554444 becomes
        // ************4444. The security code must not come back at all.
        EXPECT_EQ(*kept->cardNumber, "************4444");
        EXPECT_FALSE(kept->securityCode);
    }

    Outcome<std::shared_ptr<OrderConfirmationEntity>> confirm() {
        Outcome<std::shared_ptr<OrderConfirmationEntity>> placed;
        rizirara::OrderConfirmationInteractorImpl().postConfirmCart(placed.receive(), placed.fail(), nullptr);
        // The wait must end before the return, because the callbacks were made from this local
        // outcome. Nothing is asserted here: the callers expect refusals as well as a placed
        // order.
        waitFor(placed);
        return placed;
    }

    // Nothing left to fill, the order is placed and the card it was paid
    // with shows by its last digits.
    void placeOrder() {
        auto checkout = status();
        ASSERT_TRUE(checkout);
        // Not fatal, so with a section still open the order is tried all the same and the
        // refusal's code is reported too.
        EXPECT_TRUE(checkout->incomplete.empty());
        auto placed = confirm();
        ASSERT_TRUE(placed.value && *placed.value) << placed.code();
        // The confirmation can come without a payment, so the pointer is checked before the card
        // number is read.
        ASSERT_TRUE((*placed.value)->payment);
        EXPECT_EQ((*placed.value)->payment->cardNumber, "************4444");
    }
};

TEST_F(CheckoutOrders, AnUpgradeIsOrderedOnceWithATokenizedCard) {
    // An ASSERT inside a helper leaves just that helper. The wrapper carries the failure up, so
    // the test doesn't go on with a half-filled cart.
    ASSERT_NO_FATAL_FAILURE(chooseDevice(ShoppingEntity::Flow::upgrade));
    ASSERT_NO_FATAL_FAILURE(putIntoCart());
    ASSERT_NO_FATAL_FAILURE(chooseFinancingOffer());
    auto before = status();
    ASSERT_TRUE(before);
    // An upgrade keeps the number of its line, so the number set-up isn't among the open sections;
    // for the new line in the next test it is.
    EXPECT_FALSE(lists(before->incomplete, Section::NUMBER_SETUP_INFO));

    ASSERT_NO_FATAL_FAILURE(fillContactShippingAndDelivery());
    ASSERT_NO_FATAL_FAILURE(acceptAgreements());
    auto unpaid = status();
    ASSERT_TRUE(unpaid);
    // Compares the whole list: payment is open and nothing else is, so the steps before it
    // completed their sections.
    EXPECT_EQ(unpaid->incomplete, std::vector<Section>{Section::PAYMENT_INFO});
    // Confirming too early is refused and must do no harm to the cart, since the same order is
    // paid and placed right after.
    auto early = confirm();
    EXPECT_EQ(early.code(), "CHECKOUT_INCOMPLETE");

    ASSERT_NO_FATAL_FAILURE(payWithNewCard());
    ASSERT_NO_FATAL_FAILURE(placeOrder());

    // The second confirmation of the same cart must be told apart from an incomplete one: it has
    // its own code and the status 409. The error is asserted first because its status code is read
    // through it.
    auto again = confirm();
    ASSERT_TRUE(again.error);
    EXPECT_EQ(again.code(), "ORDER_ALREADY_CONFIRMED");
    EXPECT_EQ(again.error->statusCode, 409);
}

// The numbers typed for the transfer reach the Sandbox; the QA log shows none of them.
TEST_F(CheckoutOrders, ANewLineIsOrderedWithAPortedNumber) {
    // Registered for the log check, not as secrets for every file, and before the first request
    // that carries them.
    for (const char* number : {"9995550147", "3125550147"}) LeftFilesCheck::addLogSecret(number);
    Outcome<std::shared_ptr<rizirara::AddLineEligibilityInfoEntity>> eligible;
    rizirara::SalesInfoInteractorImpl().getAddLineEligibilityInfo(eligible.receive(), eligible.fail(), nullptr);
    waitFor(eligible);
    ASSERT_TRUE(eligible.value && *eligible.value) << eligible.code();
    ASSERT_TRUE((*eligible.value)->addLineEligibility.isEligible);

    ASSERT_NO_FATAL_FAILURE(chooseDevice(ShoppingEntity::Flow::grossAdd));
    ASSERT_NO_FATAL_FAILURE(putIntoCart());
    ASSERT_NO_FATAL_FAILURE(chooseFinancingOffer());

    rizirara::PortInInteractorImpl portIn;
    Outcome<std::shared_ptr<rizirara::PortInOptionsEntity>> options;
    portIn.getNumberSetupOptions(options.receive(), options.fail(), nullptr);
    waitFor(options);
    ASSERT_TRUE(options.value && *options.value) << options.code();
    ASSERT_EQ((*options.value)->subscriptionLineOptions.size(), 1u);
    // A copy, not a reference; the lambda below takes the line's id from it for each number it
    // sends.
    const auto line = (*options.value)->subscriptionLineOptions[0];
    EXPECT_EQ(line.portInAllowed, true);
    ASSERT_TRUE(lists(status()->incomplete, Section::NUMBER_SETUP_INFO));

    // Returns the whole outcome, so refused and accepted numbers take the same path and the caller
    // decides what to expect.
    const auto submit = [&](const std::string& number) {
        Outcome<> sent;
        portIn.postNumberSetupOptions(
            std::make_shared<PortInEntity>(std::vector<PortInEntity::SubscriptionPortInInfo>{
                PortInEntity::SubscriptionPortInInfo(line.uniqueID, LineType::port, number)}),
            sent.succeed(), sent.fail(), nullptr);
        waitFor(sent);
        return sent;
    };
    // A number no known carrier holds, and one digit short, are refused and
    // leave the set-up open.
    EXPECT_EQ(submit("9995550147").code(), "UNKNOWN_CARRIER");
    EXPECT_EQ(submit("312555014").code(), "INVALID_PTN");
    // Neither refusal may close the section, and the next number is sent into the same cart
    // without a reset.
    EXPECT_TRUE(lists(status()->incomplete, Section::NUMBER_SETUP_INFO));

    auto ported = submit("3125550147");
    ASSERT_TRUE(ported.value) << ported.code();
    Outcome<std::shared_ptr<PortInEntity>> setup;
    portIn.getNumberSetup(setup.receive(), setup.fail(), nullptr);
    waitFor(setup);
    ASSERT_TRUE(setup.value && *setup.value) << setup.code();
    // The number was sent without a carrier, so the name read back was found on the service's
    // side.
    EXPECT_EQ((*setup.value)->carrier, "Lakeside Wireless");
    ASSERT_EQ((*setup.value)->subscriptionPortInInfo.size(), 1u);
    EXPECT_EQ((*setup.value)->subscriptionPortInInfo[0].selectedLineType, LineType::port);
    EXPECT_EQ((*setup.value)->subscriptionPortInInfo[0].ptn, "3125550147");
    // The section has moved from the open list to the completed one, and only the accepted number
    // did that.
    EXPECT_TRUE(lists(status()->complete, Section::NUMBER_SETUP_INFO));

    // From here on the steps are those of the upgrade. The number set-up had to come first in any
    // case, since placeOrder() expects no open section.
    ASSERT_NO_FATAL_FAILURE(fillContactShippingAndDelivery());
    ASSERT_NO_FATAL_FAILURE(acceptAgreements());
    ASSERT_NO_FATAL_FAILURE(payWithNewCard());
    ASSERT_NO_FATAL_FAILURE(placeOrder());
}

} // namespace checkout_orders_tests
} // namespace veltro::testing
