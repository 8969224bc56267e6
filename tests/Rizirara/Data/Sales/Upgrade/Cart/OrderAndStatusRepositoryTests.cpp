#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Sales/Upgrade/Cart/CartStatus/CartStatusRepositoryImpl.hpp"
#include "Rizirara/Data/Sales/Upgrade/Cart/ConfirmCart/OrderConfirmationRespositoryImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace order_and_status_repository_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;
using Section = CartStatusEntity::UpgradeSummarySection;

const char* kIncomplete = R"({"complete":["CONTACT_INFO"],"incomplete":["PAYMENT_INFO"],"errors":[],"status":"INCOMPLETE"})";

class OrderTest : public CartTest {
protected:
    Result<std::shared_ptr<CartStatusEntity>> status() {
        return run<std::shared_ptr<CartStatusEntity>>([this](auto success, auto failure) {
            CartStatusInteractor().getCartStatus(success, failure, countingStatusBlock());
        });
    }
    Result<std::shared_ptr<OrderConfirmationEntity>> confirm() {
        return run<std::shared_ptr<OrderConfirmationEntity>>([this](auto success, auto failure) {
            OrderConfirmationInteractorImpl().postConfirmCart(success, failure, countingStatusBlock());
        });
    }
    void fillSalesCaches() {
        cache(CacheNames::cartDetails, "", CartFixtures::cart({"A"}).dump());
        cache(CacheNames::cartStatus, "CART-1", kIncomplete);
        cache(CacheNames::plansContent, "", "{}");
        cache(CacheNames::lumoraReservations, kAccount, "{}");
        cache(CacheNames::CTA, std::string("Account") + kLine, "{}");
        cache(CacheNames::CTA, std::string("Shop") + kLine, "{}");
        cache(CacheNames::CTA, std::string("Billing") + kLine, "{}");
        cache(CacheNames::profile, kAccount, "{}");
        // Whether each line may upgrade, which an order changes (the Dashboard's line cards).
        cache(CacheNames::upgradeEligibility, kLine, "{}");
        cache(CacheNames::upgradeEligibility, "SUB-2", "{}");
    }
    void expectSalesCachesDropped() {
        EXPECT_FALSE(cached(CacheNames::cartDetails));
        EXPECT_FALSE(cached(CacheNames::cartStatus, "CART-1"));
        EXPECT_FALSE(cached(CacheNames::plansContent));
        EXPECT_FALSE(cached(CacheNames::lumoraReservations, kAccount));
        EXPECT_FALSE(cached(CacheNames::CTA, std::string("Account") + kLine));
        EXPECT_FALSE(cached(CacheNames::CTA, std::string("Shop") + kLine));
        EXPECT_TRUE(cached(CacheNames::CTA, std::string("Billing") + kLine));
        EXPECT_TRUE(cached(CacheNames::profile, kAccount));
        EXPECT_FALSE(cached(CacheNames::upgradeEligibility, kLine));
        EXPECT_FALSE(cached(CacheNames::upgradeEligibility, "SUB-2"));
    }
};

TEST_F(OrderTest, TheStatusOfACartIsCachedUnderItsId) {
    EXPECT_EQ(status().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(statusBlockCalls, 0);

    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(order("CART-1/status"), Answer::respond(200, kIncomplete));
    auto first = status();
    ASSERT_TRUE(first.value);
    EXPECT_TRUE(first.value->isUpdationAllowedFor(Section::PAYMENT_INFO));
    EXPECT_FALSE(SentRequests::header(*fake->lastRequest(), "version"));
    status();
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);

    // Another cart has a status of its own.
    ShoppingCartEntity::shared()->cartID = "CART-2";
    fake->script(order("CART-2/status"), Answer::respond(200, R"({"complete":[],"incomplete":[],"errors":[]})"));
    EXPECT_EQ(status().error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_FALSE(cached(CacheNames::cartStatus, "CART-2"));
}

TEST_F(OrderTest, AConfirmedOrderDropsTheSalesAnswersAfterItIsHandedOver) {
    EXPECT_EQ(confirm().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(statusBlockCalls, 0) << "no loading card for an order that is not sent";

    ShoppingCartEntity::shared()->cartID = "CART-1";
    fillSalesCaches();
    const json answer = {{"cart", CartFixtures::cart({"A"})}, {"orderConfirmationId", "ORD-1"}};
    fake->script(order("CART-1/confirm"), Answer::respond(200, answer.dump()), "POST");
    bool cachedWhenHandedOver = false;
    auto placed = run<std::shared_ptr<OrderConfirmationEntity>>([&](auto success, auto failure) {
        OrderConfirmationInteractorImpl().postConfirmCart(
            [&, success](auto order) {
                cachedWhenHandedOver = cached(CacheNames::cartDetails);
                success(order);
            },
            failure, countingStatusBlock());
    });
    ASSERT_TRUE(placed.value);
    EXPECT_EQ(placed.value->orderConfirmationID, "ORD-1");
    EXPECT_TRUE(cachedWhenHandedOver);
    ASSERT_TRUE(fake->lastRequest() && fake->lastRequest()->body);
    EXPECT_EQ(*fake->lastRequest()->body, "{}");
    expectSalesCachesDropped();
    // The screen keeps the confirmation in the holder.
    EXPECT_EQ(ShoppingCartEntity::shared()->cartID, "CART-1");
}

TEST_F(OrderTest, ARefusedOrderKeepsEverythingAndAnUnreadableConfirmationStillEndsTheCart) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fillSalesCaches();
    fake->script(order("CART-1/confirm"),
                 Answer::respond(409, R"({"error":{"errors":{"errorCode":"CHECKOUT_INCOMPLETE","errorDescription":"D"}}})"),
                 "POST");
    auto refused = confirm();
    EXPECT_EQ(refused.error->code, "CHECKOUT_INCOMPLETE");
    EXPECT_EQ(refused.error->message, "D");
    EXPECT_EQ(refused.error->api, order("CART-1/confirm"));
    EXPECT_TRUE(cached(CacheNames::cartDetails));
    EXPECT_TRUE(cached(CacheNames::upgradeEligibility, kLine));
    EXPECT_EQ(ShoppingCartEntity::shared()->cartID, "CART-1");

    fake->script(order("CART-1/confirm"), Answer::respond(200, R"({"orderConfirmationId":"ORD-1"})"), "POST");
    auto unreadable = confirm();
    ASSERT_TRUE(unreadable.error);
    EXPECT_EQ(unreadable.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(unreadable.error->code, OrderConfirmationRespositoryImpl::kConfirmationUnavailableCode);
    EXPECT_EQ(unreadable.error->message, OrderConfirmationRespositoryImpl::kConfirmationUnavailable);
    // Every road that reads a failure reads this one as an order the gateway took.
    EXPECT_EQ(PaymentOutcomeRule::ofFailure(unreadable.error), PaymentOutcomeRule::Outcome::acceptedUnreadable);
    expectSalesCachesDropped();
    EXPECT_FALSE(ShoppingCartEntity::shared()->cartID);
    // Nothing is left to confirm a second time.
    EXPECT_EQ(confirm().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 2u);
}

} // namespace order_and_status_repository_tests
} // namespace rizirara::testing
