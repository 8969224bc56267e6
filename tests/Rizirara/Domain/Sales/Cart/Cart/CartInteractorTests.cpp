#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"

namespace rizirara::testing {
namespace cart_interactor_tests {

using nlohmann::json;
using veltro::ErrorConstants;

class CartInteractorTest : public CartTest {
protected:
    std::string contactURL() const { return gateway(std::string("/api/digital/accounts/") + kAccount + "/billing-contact"); }
    static Answer billingContact(const std::string& zip) {
        const json address = {{"address1", "1 Main"}, {"city", "Seattle"}, {"state", "WA"}, {"zip", zip}};
        return Answer::respond(
            200, json{{"firstName", "Alex"}, {"address", address}, {"subscriberCountNotMatchingBillingAddress", 0}}
                     .dump());
    }
    void billingZip(const std::string& zip) { fake->script(contactURL(), billingContact(zip)); }
    int zipUpdates() const {
        int count = 0;
        for (const auto& request : fake->requests()) count += request.method == "PUT";
        return count;
    }
    Result<bool> updateCart() {
        return runVoid([this](auto success, auto failure) {
            CartInteractor().updateCart(success, failure, countingStatusBlock());
        });
    }
};

TEST_F(CartInteractorTest, TheCartFollowsTheBillingZipCode) {
    billingZip("98101");
    fake->script(cart("CURRENT/summary"), Answer::respond(200, CartFixtures::summary("98101").dump()));
    EXPECT_TRUE(updateCart().value);
    EXPECT_EQ(zipUpdates(), 0);

    // Another spelling is another ZIP code; a failed summary read does not
    // stop the update.
    for (auto summary : {Answer::respond(200, CartFixtures::summary("98101 ").dump()), Answer::respond(500, "")}) {
        veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
        fake->clearRequests();
        billingZip("98101");
        fake->script(cart("CURRENT/summary"), summary);
        fake->script(cart(), Answer::respond(200, "{}"), "PUT");
        EXPECT_TRUE(updateCart().value);
        ASSERT_EQ(zipUpdates(), 1);
        ASSERT_TRUE(fake->lastRequest() && fake->lastRequest()->body);
        EXPECT_EQ(*fake->lastRequest()->body, R"({"shoppingZipCode":"98101"})");
    }
}

// Moving the cart to the billing ZIP code is a change: a person who leaves
// the screen (or whose screen loads anew) while the billing contact is read
// still has the cart moved.
TEST_F(CartInteractorTest, TheBillingReadOfACartUpdateRunsOnWhenTheScreenStopsWaiting) {
    fake->script(contactURL(), Answer::hold(billingContact("98101")));
    fake->script(cart("CURRENT/summary"), Answer::respond(200, CartFixtures::summary("10001").dump()));
    fake->script(cart(), Answer::respond(200, "{}"), "PUT");
    auto result = std::make_shared<Result<bool>>();
    screenStopsWaitingDuring([&](const auto&) {
        auto [success, failure] = intoVoid(result);
        CartInteractor().updateCart(success, failure, countingStatusBlock());
    });
    EXPECT_TRUE(fake->cancelledTasks().empty());
    EXPECT_EQ(result->calls, 1);
    EXPECT_TRUE(result->value) << (result->error ? result->error->code.value_or("") : "");
    ASSERT_EQ(zipUpdates(), 1);
    EXPECT_EQ(*fake->lastRequest()->body, R"({"shoppingZipCode":"98101"})");
}

// A service that reads the cart summary its own way, without the gateway.
class CartWithItsOwnSummary : public CartInteractor {
public:
    CartWithItsOwnSummary(std::shared_ptr<CartSummaryEntity> summary, std::shared_ptr<int> reads)
        : summary_(std::move(summary)), reads_(std::move(reads)) {}
    void getCartSummary(CartRepository::SummaryBlock success, FailureBlock) override {
        ++*reads_;
        if (success) success(summary_);
    }

private:
    std::shared_ptr<CartSummaryEntity> summary_;
    std::shared_ptr<int> reads_;
};

TEST_F(CartInteractorTest, TheUpdateReadsTheSummaryThroughTheServicesOwnRead) {
    billingZip("98101");
    auto summary = veltro::BaseEntity::parse<CartSummaryEntity>(CartFixtures::summary("98101").dump());
    ASSERT_TRUE(summary);
    auto reads = std::make_shared<int>(0);
    auto service = std::make_shared<CartWithItsOwnSummary>(summary, reads);
    const std::weak_ptr<CartWithItsOwnSummary> watched = service;
    auto updated = runVoid([&](auto success, auto failure) {
        service->updateCart(success, failure, countingStatusBlock());
        // The caller lets go before the billing contact arrives.
        service.reset();
    });
    EXPECT_TRUE(updated.value);
    EXPECT_EQ(updated.calls, 1);
    EXPECT_EQ(*reads, 1);
    // The billing contact only: no summary read at the gateway, no update.
    ASSERT_EQ(fake->requestCount(), 1u);
    ASSERT_TRUE(fake->lastRequest());
    EXPECT_EQ(fake->lastRequest()->url, contactURL());
    EXPECT_EQ(zipUpdates(), 0);
    EXPECT_TRUE(watched.expired());
}

TEST_F(CartInteractorTest, ItemsInCartCountsEveryKindAndAnswersFalseOnAnyDoubt) {
    bool answer = true;
    CartInteractor().itemsInCart([&](bool available) { answer = available; });
    EXPECT_FALSE(answer);
    EXPECT_EQ(fake->requestCount(), 0u);

    signIn();
    fake->script(cart("CURRENT/summary"), Answer::respond(200, CartFixtures::summary("10001", 0, 0, 1).dump()));
    answer = false;
    CartInteractor().itemsInCart([&](bool available) { answer = available; });
    loop->runUntilIdle();
    EXPECT_TRUE(answer);

    veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    fake->script(cart("CURRENT/summary"), Answer::respond(200, CartFixtures::summary("10001", 0, 0, 0).dump()));
    answer = true;
    CartInteractor().itemsInCart([&](bool available) { answer = available; });
    loop->runUntilIdle();
    EXPECT_FALSE(answer);
}

TEST_F(CartInteractorTest, CartDetailsFillTheHolderBeforeTheirContentLoads) {
    auto empty = CartFixtures::cart({}, "CART-7");
    fake->script(cart(), Answer::respond(200, empty.dump()));
    auto loaded = run<std::shared_ptr<CartDetailsEntity>>([this](auto success, auto failure) {
        CartInteractor().getCartDetails(success, failure, countingStatusBlock());
    });
    ASSERT_TRUE(loaded.value);
    EXPECT_EQ(ShoppingCartEntity::shared()->cartID, "CART-7");
    EXPECT_EQ(ShoppingCartEntity::shared()->cartDetailsEntity, loaded.value);
    EXPECT_EQ(fake->requestCount(), 1u);  // nothing to load content for

    veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    fake->script(cart(), Answer::respond(200, CartFixtures::cart({"ITEM-A"}, "CART-7").dump()));
    fake->scriptPrefix(kContent, Answer::respond(200, json{{"devices", json::array()}}.dump()));
    run<std::shared_ptr<CartDetailsEntity>>([this](auto success, auto failure) {
        CartInteractor().getCartDetails(success, failure, countingStatusBlock());
    });
    ASSERT_TRUE(ShoppingCartEntity::shared()->deviceDetailsContent);

    // Content that cannot be loaded fails the call, with the cart kept and
    // the earlier cart's device content gone.
    veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    fake->script(cart(), Answer::respond(200, CartFixtures::cart({"ITEM-A"}, "CART-8").dump()));
    fake->scriptPrefix(kContent, Answer::respond(500, ""));
    auto failed = run<std::shared_ptr<CartDetailsEntity>>([this](auto success, auto failure) {
        CartInteractor().getCartDetails(success, failure, countingStatusBlock());
    });
    EXPECT_TRUE(failed.error);
    EXPECT_EQ(failed.calls, 1);
    EXPECT_EQ(ShoppingCartEntity::shared()->cartID, "CART-8");
    EXPECT_FALSE(ShoppingCartEntity::shared()->deviceDetailsContent);
}

// The content asked for: each device once, the line's current device too, and
// only the services the cart adds, each once.
TEST_F(CartInteractorTest, CartContentIsAskedForEachDeviceAndNewServiceOnce) {
    auto body = CartFixtures::cart({"ITEM-A", "ITEM-A"});
    auto& first = body["packages"][0]["subpackages"][0];
    first["currentSubscriberInfo"] = {{"ptn", "5550100"},
                                      {"loanDetails", {{"deviceRemainingAmount", 120}, {"currentDeviceItemId", "OLD-1"}}}};
    first["services"] = {CartFixtures::service("PROT1"), CartFixtures::service("KEPT", "CARRY_FORWARD"),
                         CartFixtures::service("GONE", "USER_REMOVED")};
    body["packages"][1]["subpackages"][0]["services"] = {CartFixtures::service("PROT1"), CartFixtures::service("INTL"),
                                                         CartFixtures::service("DROP", "SYSTEM_REMOVED")};
    fake->script(cart(), Answer::respond(200, body.dump()));
    fake->scriptPrefix(kContent, Answer::respond(200, "{}"));
    run<std::shared_ptr<CartDetailsEntity>>([this](auto success, auto failure) {
        CartInteractor().getCartDetails(success, failure, countingStatusBlock());
    });
    std::vector<std::string> content;
    for (const auto& request : fake->requests()) {
        if (request.url.rfind(kContent, 0) == 0) content.push_back(request.url);
    }
    ASSERT_EQ(content.size(), 2u);
    auto count = [&content](const std::string& code) {
        int found = 0;
        for (const auto& url : content) {
            for (auto at = url.find(code); at != std::string::npos; at = url.find(code, at + 1)) ++found;
        }
        return found;
    };
    EXPECT_EQ(count("ITEM-A"), 1);
    EXPECT_EQ(count("OLD-1"), 1);
    EXPECT_EQ(count("PROT1"), 1);
    EXPECT_EQ(count("INTL"), 1);
    for (const char* code : {"KEPT", "GONE", "DROP"}) EXPECT_EQ(count(code), 0) << code;
}

} // namespace cart_interactor_tests
} // namespace rizirara::testing
