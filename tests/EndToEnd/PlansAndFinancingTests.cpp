/*
 * Runs the plan and financing interactors against the test server and checks prices, stored
 * choices and refusals. The calls take no phone or cart as arguments: a test first fills the
 * shared shopping session, and where offers are wanted also a cart, and then asks. Each helper
 * starts one request, waits for its outcome and hands back the value or the error, so a refusal
 * can be checked as easily as a success. The order of steps inside a test matters, because later
 * requests depend on the session, cart and choice left by earlier ones.
 */
#include "tests/EndToEnd/SalesCartEndToEnd.hpp"

#include <memory>
#include <string>

#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/Financing/FinancingOffersInteractor.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace plans_and_financing_tests {

using rizirara::CartDetailsEntity;
using rizirara::FinancingOfferSelectionEntity;
using rizirara::FinancingOffersEntity;
using rizirara::FinancingOffersInteractor;
using rizirara::SalesPlansEntity;
using rizirara::ShoppingCartEntity;
using rizirara::ShoppingEntity;

// Account 100000001's device session reads the plans of a sale phone, puts
// the phone into its cart and chooses a financing offer for it.
class PlansAndFinancing : public SalesCartEndToEnd {
protected:
    // Shopping is started before the fields are set, so they are written to the session that the
    // start leaves as the shared one. The contract is not checked here; an unknown one is refused
    // when the plans are requested.
    static void choose(const std::string& contract) {
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        auto session = ShoppingEntity::shared();
        session->itemId = "ITEM-TP13-128-MID";
        session->contractPricing = rizirara::testing::contractPricing(contract, false);
        session->ptn = "5550100";
    }
    // Returns the outcome without asserting success, since one caller expects an error.
    Outcome<std::shared_ptr<SalesPlansEntity>> plans() {
        Outcome<std::shared_ptr<SalesPlansEntity>> outcome;
        rizirara::SalesPlansInteractorImpl().getPlans(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        return outcome;
    }
    Outcome<std::shared_ptr<FinancingOffersEntity>> offers() {
        Outcome<std::shared_ptr<FinancingOffersEntity>> outcome;
        FinancingOffersInteractor().getFinancingOffers(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        return outcome;
    }
    // A failed read is reported as a test failure but does not stop the test; the caller then gets
    // an empty optional, the same as for a selection without an offer id.
    std::optional<std::string> chosenOffer() {
        Outcome<std::shared_ptr<FinancingOfferSelectionEntity>> outcome;
        FinancingOffersInteractor().getFinancingOfferSelection(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        EXPECT_TRUE(outcome.value) << outcome.code();
        return outcome.value ? (*outcome.value)->financingOfferSelection.offerID : std::nullopt;
    }
};

// The same phone is asked about under three contracts: financed, paid in full and unknown. The
// session is started anew for each, so nothing set for one contract carries over by way of these
// fields.
TEST_F(PlansAndFinancing, PlansOfAFinancedPhoneCarryTheirCreditAndOptions) {
    choose("ITEM-TP13-128-MID-FIN24");
    auto financed = plans();
    ASSERT_TRUE(financed.value) << financed.code();
    // Refers into the entity that `financed` keeps alive until the test ends; the later answers go
    // into variables of their own.
    const auto& list = (*financed.value)->plans;
    // Fatal on purpose, because the checks below index up to list[2].
    ASSERT_EQ(list.size(), 3u);
    const auto& unlimited = list[0];
    EXPECT_EQ(unlimited.planDetails.linesDetail.at(0).planSOCSKU, "UNLPLUS");
    auto promotions = unlimited.planDetails.linesDetail[0].getPromotions();
    ASSERT_EQ(promotions.size(), 1u);
    EXPECT_EQ(promotions[0]->MACDiscount->title, "Plan credit");
    ASSERT_TRUE(unlimited.planWithAddOns);
    EXPECT_EQ(unlimited.planWithAddOns->at(0).service.serviceSOCSKU, "CPXPLUS");
    EXPECT_DOUBLE_EQ(unlimited.planWithAddOns->at(0).planWithSocFinalPrice, 85.0);
    // The second plan has no add-on list at all, unlike the first, whose list is read above.
    EXPECT_FALSE(list[1].planWithAddOns);
    EXPECT_EQ(list[2].planDetails.planType, SalesPlansEntity::BasicPlan::PlanType::shared);
    EXPECT_TRUE(list[2].planDetails.existingInAccount);

    // Paid in full: no credit.
    choose("ITEM-TP13-128-MID-FULL");
    auto full = plans();
    ASSERT_TRUE(full.value) << full.code();
    EXPECT_TRUE((*full.value)->plans[0].planDetails.linesDetail[0].getPromotions().empty());

    // Choosing succeeds with any string; the refusal comes back as the error of the plans request.
    choose("NO-SUCH-CONTRACT");
    auto refused = plans();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.code(), "INVALID_CONTRACT");
}

TEST_F(PlansAndFinancing, AChosenOfferPricesTheCart) {
    choose("ITEM-TP13-128-MID-FIN24");
    // A fatal failure inside a helper ends just that helper. The macro turns it into an end of
    // this test, which would otherwise ask for offers without a cart.
    ASSERT_NO_FATAL_FAILURE(putIntoCart());
    auto listed = offers();
    ASSERT_TRUE(listed.value) << listed.code();
    const auto& all = (*listed.value)->cartOfferDetails.offers;
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].offerID, "HC-STANDARD");
    // HC-DOWN100's $100 down is due today with the phone, taxed at 8.875 % in 10001.
    EXPECT_DOUBLE_EQ(all[1].todaysTotalCharge - all[0].todaysTotalCharge, 108.88);
    // The account's choice for its earlier cart is stored until one is made on this cart.
    EXPECT_EQ(chosenOffer(), "HC-DOWN100");

    Outcome<> recorded;
    FinancingOffersInteractor().setFinancingOffer(FinancingOfferSelectionEntity("HC-STANDARD"), recorded.succeed(),
                                                  recorded.fail(), nullptr);
    waitFor(recorded);
    ASSERT_TRUE(recorded.value) << recorded.code();
    // Read back through a new request, so the check rests on the stored choice and not on the
    // success callback alone.
    EXPECT_EQ(chosenOffer(), "HC-STANDARD");

    Outcome<> unknown;
    FinancingOffersInteractor().setFinancingOffer(FinancingOfferSelectionEntity("HC-NONE"), unknown.succeed(),
                                                  unknown.fail(), nullptr);
    waitFor(unknown);
    EXPECT_EQ(unknown.code(), "INVALID_OFFER");
    // A refused offer id leaves the earlier choice in place.
    EXPECT_EQ(chosenOffer(), "HC-STANDARD");

    Outcome<std::shared_ptr<CartDetailsEntity>> priced;
    // HC-STANDARD is the stored choice at this point, so this prices an offer other than the
    // chosen one. Its amounts have to equal those the offer list gave for the same id.
    FinancingOffersInteractor().getFinancingOfferDetails("HC-DOWN100", priced.receive(), priced.fail(), nullptr);
    waitFor(priced);
    ASSERT_TRUE(priced.value) << priced.code();
    EXPECT_DOUBLE_EQ((*priced.value)->cartPrice.todaysTotalCharge, all[1].todaysTotalCharge);
    EXPECT_DOUBLE_EQ((*priced.value)->cartPrice.subsequentMonthsInvoiceTotalCharge,
                     all[1].subsequentMonthsInvoiceTotalCharge);

    Outcome<std::shared_ptr<CartDetailsEntity>> notOffered;
    FinancingOffersInteractor().getFinancingOfferDetails("HC-NONE", notOffered.receive(), notOffered.fail(), nullptr);
    waitFor(notOffered);
    EXPECT_EQ(notOffered.code(), "INVALID_OFFER");
}

TEST_F(PlansAndFinancing, AnEmptyCartHasNoOffers) {
    Outcome<std::shared_ptr<CartDetailsEntity>> cart;
    rizirara::CartRepositoryImpl().getCartDetails(cart.receive(), cart.fail(), nullptr);
    waitFor(cart);
    ASSERT_TRUE(cart.value) << cart.code();
    // The offers call has no cart parameter, so the cart just read is made the current one in the
    // shared entity before asking.
    ShoppingCartEntity::shared()->cartID = (*cart.value)->cartID;
    auto none = offers();
    // An empty cart is answered with an error and status 404, not with an empty list of offers.
    ASSERT_TRUE(none.error);
    EXPECT_EQ(none.code(), "NO_FINANCING_OFFERS");
    EXPECT_EQ(none.error->statusCode, 404);
}

} // namespace plans_and_financing_tests
} // namespace veltro::testing
