/*
 * Runs the financing offers interactor against a scripted gateway: it reads the offers of the
 * current cart, the recorded choice and the cart priced with one offer, and it records a choice.
 * Each helper drives one call through the fixture and returns a result holding either a value or
 * an error. The tests then compare that result with the request count, the status block count and
 * the cache entries. The cart comes from the shared ShoppingCartEntity, so a test sets cartID
 * before it calls. Steps within a test build on the cache left by earlier steps, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Sales/Upgrade/Financing/FinancingOffersRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingInteractor.hpp"
#include "Rizirara/Domain/Sales/Financing/FinancingOffersInteractor.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace financing_offers_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

json offersBody(const char* id) {
    // The extra brace level makes hcCartOffers an array holding one offer object; without it, the
    // key and value pairs would become a plain object.
    return {{"hcCartOfferDetails",
             {{"hcCartOffers",
               {{{"hcOfferId", id},
                 {"offerTodaysTotalCharge", 35},
                 {"offerFirstMonthTotalCharge", 80},
                 {"offerSubsequentMonthsInvoiceTotalCharge", 70}}}}}}};
}
// The same shape serves twice: as the gateway's answer when the choice is read and as the expected
// body when a choice is posted.
json selectionBody(const char* id) { return {{"hcOfferUserSelection", {{"hcOfferId", id}}}}; }

class FinancingTest : public CartTest {
protected:
    using Offers = std::shared_ptr<FinancingOffersEntity>;
    using Selection = std::shared_ptr<FinancingOfferSelectionEntity>;
    using Details = std::shared_ptr<CartDetailsEntity>;

    // Like the other helpers, it passes the counting status block, so statusBlockCalls shows
    // whether a call went beyond the cache: an answer from a kept entry leaves the count alone.
    Result<Offers> offers() {
        return run<Offers>([this](auto ok, auto fail) {
            FinancingOffersInteractor().getFinancingOffers(ok, fail, countingStatusBlock());
        });
    }
    Result<Selection> selection() {
        return run<Selection>([this](auto ok, auto fail) {
            FinancingOffersInteractor().getFinancingOfferSelection(ok, fail, countingStatusBlock());
        });
    }
    Result<Details> details(const std::string& offerID) {
        return run<Details>([this, offerID](auto ok, auto fail) {
            FinancingOffersInteractor().getFinancingOfferDetails(offerID, ok, fail, countingStatusBlock());
        });
    }
    // Recording a choice returns no record, so runVoid reports success as a true value.
    Result<bool> choose(const std::string& offerID) {
        return runVoid([this, offerID](auto ok, auto fail) {
            FinancingOffersInteractor().setFinancingOffer(FinancingOfferSelectionEntity(offerID), ok, fail,
                                                          countingStatusBlock());
        });
    }
    // Joins its arguments as they are. A test with reserved characters must pass them already
    // percent-encoded.
    std::string detailsURL(const std::string& cart, const std::string& offer) const {
        return cart + "/hc-offer-cart-details?hcOfferID=" + offer;
    }
};

// No cartID is set in this test, and that alone must stop all four operations.
TEST_F(FinancingTest, WithoutACartEveryOperationFailsAtOnce) {
    EXPECT_EQ(offers().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(selection().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(details("7").error->errorConstant, ErrorConstants::error_INTERNAL);
    auto chosen = choose("7");
    // Exactly one callback may run: a second failure report, or a success after the failure, would
    // raise this count.
    EXPECT_EQ(chosen.calls, 1);
    EXPECT_EQ(chosen.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(chosen.error->statusCode, 999);
    EXPECT_EQ(fake->requestCount(), 0u);
    // The missing cart is noticed before the status block is used, not only before the request is
    // sent.
    EXPECT_EQ(statusBlockCalls, 0);
}

TEST_F(FinancingTest, OffersAndTheChoiceAreKeptPerCart) {
    ShoppingCartEntity::shared()->cartID = "C1";
    // The offers and the choice live under two paths, hc-offers-options and hc-offers, and so need
    // a script each.
    fake->script(order("C1/hc-offers-options"), Answer::respond(200, offersBody("7").dump()));
    fake->script(order("C1/hc-offers"), Answer::respond(200, selectionBody("7").dump()));
    auto first = offers();
    ASSERT_TRUE(first.value);
    EXPECT_EQ(first.value->cartOfferDetails.offers[0].offerID, "7");
    EXPECT_EQ(selection().value->financingOfferSelection.offerID, "7");
    EXPECT_FALSE(SentRequests::header(*fake->lastRequest(), "version"));
    // These repeated reads must come from the cache: two kinds of read were made twice each, yet
    // requests and status block calls both stay at 2.
    EXPECT_TRUE(offers().value);
    EXPECT_TRUE(selection().value);
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(statusBlockCalls, 2);

    // Another cart is asked for anew; an entry that no longer decodes too.
    ShoppingCartEntity::shared()->cartID = "C2";
    cache(CacheNames::financingOffers, "C2", R"({"hcCartOfferDetails":{}})");
    fake->script(order("C2/hc-offers-options"), Answer::respond(200, offersBody("8").dump()));
    // The seeded C2 entry has no hcCartOffers, so the first read discards it and asks the gateway.
    // The second read finds the replacement, which is why the count rises from 2 to 3 and not to
    // 4.
    EXPECT_EQ(offers().value->cartOfferDetails.offers[0].offerID, "8");
    EXPECT_EQ(offers().value->cartOfferDetails.offers[0].offerID, "8");
    EXPECT_EQ(fake->requestCount(), 3u);

    // An empty list of offers is an answer; a broken one is not kept.
    ShoppingCartEntity::shared()->cartID = "C3";
    // The first body gives the offer id as the number 9 and leaves out the charges; the second is
    // well formed with no offers. They are served in this order, so the second is reached only if
    // the first was not kept.
    fake->script(order("C3/hc-offers-options"),
                 {Answer::respond(200, R"({"hcCartOfferDetails":{"hcCartOffers":[{"hcOfferId":9}]}})"),
                  Answer::respond(200, R"({"hcCartOfferDetails":{"hcCartOffers":[]}})")});
    auto broken = offers();
    EXPECT_EQ(broken.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(broken.error->statusCode, 999);
    EXPECT_FALSE(cached(CacheNames::financingOffers, "C3"));
    EXPECT_TRUE(offers().value->cartOfferDetails.offers.empty());
}

TEST_F(FinancingTest, TheCartPricedWithAnOfferIsTheFirstOfItsList) {
    ShoppingCartEntity::shared()->cartID = "C1";
    // Two carts are returned so that the test can tell the first, C1-PRICED, from the last.
    const json twoCarts = json::array({CartFixtures::cart({"A"}, "C1-PRICED"), CartFixtures::cart({"B"}, "OTHER")});
    fake->script(cart(detailsURL("C1", "7")), Answer::respond(200, twoCarts.dump()));
    fake->script(cart(detailsURL("C1", "8")), Answer::respond(200, "[]"));
    fake->script(cart(detailsURL("C", "17")), Answer::respond(200, json::array({CartFixtures::cart({"A"}, "C")}).dump()));

    EXPECT_EQ(details("7").value->cartID, "C1-PRICED");
    // The repeat is answered from the entry the first read kept, so the count below stays at 1.
    EXPECT_EQ(details("7").value->cartID, "C1-PRICED");
    EXPECT_EQ(fake->requestCount(), 1u);

    // An empty array is valid JSON but holds no first cart to return, so the read ends as a parser
    // error.
    auto empty = details("8");
    EXPECT_EQ(empty.error->errorConstant, ErrorConstants::error_PARSER);
    // The entry's key is the cart id and the offer id joined by a bar.
    EXPECT_FALSE(cached(CacheNames::financingOfferDetails, "C1|8"));
    EXPECT_EQ(fake->requestCount(), 2u);

    // Cart C with offer 17 is not cart C1 with offer 7.
    ShoppingCartEntity::shared()->cartID = "C";
    // Without the bar both pairs would give the key C17. With it they are C1|7 and C|17, so this
    // read must send a request of its own.
    EXPECT_EQ(details("17").value->cartID, "C");
    EXPECT_EQ(fake->requestCount(), 3u);

    // Cart ids are encoded as path segments, offer ids as query values.
    ShoppingCartEntity::shared()->cartID = "C 1/x";
    // The space becomes %20 and the slash %2F in the path, while the ampersand and equals sign of
    // the offer id become %26 and %3D. Left bare, they would add a path segment or a second
    // parameter.
    fake->script(cart(detailsURL("C%201%2Fx", "7%26x%3D1")), Answer::respond(200, twoCarts.dump()));
    EXPECT_TRUE(details("7&x=1").value);
}

TEST_F(FinancingTest, AChoiceThatCannotBeWrittenIsNotSent) {
    ShoppingCartEntity::shared()->cartID = "C1";
    // The bytes FF and FE are not valid UTF-8, which nlohmann::json refuses to serialize by
    // default. The failure has to reach the caller as an internal error, not as an exception.
    auto unwritable = choose("\xff\xfe");
    ASSERT_TRUE(unwritable.error);
    EXPECT_EQ(unwritable.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

// The choice completes the cart's offer section: the kept checkout status
// goes with the choice and the cart, so the next status read asks the gateway.
TEST_F(FinancingTest, RecordingAChoiceDropsEveryKeptChoiceCartAndStatusBeforeSuccess) {
    ShoppingCartEntity::shared()->cartID = "C1";
    const json lacksOffer = {{"complete", json::array()},
                             {"incomplete", {"HC_OFFERS_INFO"}},
                             {"errors", json::array()},
                             {"status", "INCOMPLETE"}};
    // Each kind of entry is seeded by hand, so no read is needed before the choice. The C2 choice
    // is there to show that dropping is not limited to the current cart, and the last two entries
    // are expected to survive.
    cache(CacheNames::cartStatus, "C1", lacksOffer.dump());
    cache(CacheNames::financingOfferSelection, "C1", selectionBody("7").dump());
    cache(CacheNames::financingOfferSelection, "C2", selectionBody("5").dump());
    cache(CacheNames::cartDetails, "", CartFixtures::cart({"A"}).dump());
    cache(CacheNames::financingOffers, "C1", offersBody("7").dump());
    cache(CacheNames::financingOfferDetails, "C1|7", json::array({CartFixtures::cart({"A"})}).dump());

    // The first POST is refused and the second accepted, which lets one test compare what each
    // outcome does to the same cache entries.
    fake->script(order("C1/hc-offers"),
                 {Answer::respond(400, R"({"code":"OFFER_EXPIRED","message":"Gone"})"), Answer::respond(200, "")},
                 "POST");
    auto refused = choose("8");
    EXPECT_EQ(refused.error->code, "OFFER_EXPIRED");
    EXPECT_EQ(refused.error->message, "Gone");
    // The kept choice is still 7, so a refused write must not touch the entry.
    EXPECT_EQ(selection().value->financingOfferSelection.offerID, "7");
    EXPECT_TRUE(cached(CacheNames::cartStatus, "C1")) << "a refused choice leaves the status as it was";

    // Starts as true so that a success callback that never runs also fails the check below.
    bool selectionKeptAtSuccess = true;
    auto recorded = runVoid([&](auto ok, auto fail) {
        FinancingOffersInteractor().setFinancingOffer(
            FinancingOfferSelectionEntity("8"),
            [&, ok] {
                // The cache is inspected inside the callback, before ok runs. A check after the
                // call could not tell whether the entry was dropped before or after success was
                // reported.
                selectionKeptAtSuccess = cached(CacheNames::financingOfferSelection, "C1");
                ok();
            },
            fail, countingStatusBlock());
    });
    EXPECT_TRUE(recorded.value);
    EXPECT_FALSE(selectionKeptAtSuccess);
    const auto sent = *fake->lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(json::parse(*sent.body), selectionBody("8"));
    EXPECT_EQ(SentRequests::header(sent, "Content-Type"), "application/json");
    EXPECT_FALSE(cached(CacheNames::financingOfferSelection, "C2"));
    EXPECT_FALSE(cached(CacheNames::cartDetails));
    EXPECT_FALSE(cached(CacheNames::cartStatus, "C1"));
    // The offers and the cart priced with an offer are the same whichever offer is chosen, so
    // recording a choice keeps both.
    EXPECT_TRUE(cached(CacheNames::financingOffers, "C1"));
    EXPECT_TRUE(cached(CacheNames::financingOfferDetails, "C1|7"));

    // The same choice again still goes to the gateway.
    const int before = statusBlockCalls;
    choose("8");
    EXPECT_EQ(statusBlockCalls, before + 1);
    // The three requests are the refused choice, the recorded one and its repeat.
    EXPECT_EQ(fake->requestCount(), 3u);
}

// The offers follow the cart: once a write reprices it (a new shipping
// address moves its tax, a store pickup its tax and shipping), the offers and
// the cart priced with an offer are asked for anew, not the first tax kept.
TEST_F(FinancingTest, TheOffersFollowTheCartOnceAWriteRepricesIt) {
    struct Case {
        const char* what;
        std::string cartID;
        std::function<void(VoidBlock, FailureBlock, ShowStatusBlock)> write;
        std::string path;
    };
    // Each write has a cart id of its own, so the second pass does not start with entries the
    // first one left.
    const Case writes[] = {
        {"a new shipping address", "C1",
         [](VoidBlock ok, FailureBlock fail, ShowStatusBlock status) {
             auto address = std::make_shared<AddressEntity>("1 Main St", std::nullopt, std::nullopt, "98101",
                                                            "Seattle", "WA");
             SalesShippingInteractor().updateShippingAddress(std::make_shared<ShippingEntity>("STD", address), ok,
                                                             fail, status);
         },
         "/shipping"},
        {"a store pickup", "C2",
         [](VoidBlock ok, FailureBlock fail, ShowStatusBlock status) {
             SalesDeliveryInteractor().updateCartDelivery(std::make_shared<DeliveryEntity>(DeviceDeliveryType::PIS),
                                                          ok, fail, status);
         },
         "/delivery"},
    };
    for (const auto& c : writes) {
        SCOPED_TRACE(c.what);
        ShoppingCartEntity::shared()->cartID = c.cartID;
        // A copy of the first answer in which only today's total changes, from 35 to 130.24; that
        // figure tells the two answers apart.
        json repriced = offersBody("7");
        repriced["hcCartOfferDetails"]["hcCartOffers"][0]["offerTodaysTotalCharge"] = 130.24;
        fake->script(order(c.cartID + "/hc-offers-options"),
                     {Answer::respond(200, offersBody("7").dump()), Answer::respond(200, repriced.dump())});
        fake->script(cart(detailsURL(c.cartID, "7")),
                     {Answer::respond(200, json::array({CartFixtures::cart({"A"}, "FIRST")}).dump()),
                      Answer::respond(200, json::array({CartFixtures::cart({"A"}, "REPRICED")}).dump())});
        // These reads fill the cache. Without them the reads after the write would reach the
        // gateway in any case and prove nothing about dropped entries.
        EXPECT_EQ(offers().value->cartOfferDetails.offers[0].todaysTotalCharge, 35);
        EXPECT_EQ(details("7").value->cartID, "FIRST");
        fake->script(order(c.cartID + c.path), Answer::respond(200, "{}"), "POST");
        EXPECT_TRUE(runVoid([&c, this](auto ok, auto fail) { c.write(ok, fail, countingStatusBlock()); }).value);
        // The second scripted answer is reached only if the write dropped the kept offers; a
        // surviving entry would still give 35.
        EXPECT_EQ(offers().value->cartOfferDetails.offers[0].todaysTotalCharge, 130.24);
        EXPECT_EQ(details("7").value->cartID, "REPRICED");
    }
}

} // namespace financing_offers_repository_impl_tests
} // namespace rizirara::testing
