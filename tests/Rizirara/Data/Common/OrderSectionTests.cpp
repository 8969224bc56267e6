/*
 * Tests the shared helpers that read and write one section of an order, using the personal-info
 * endpoints as the example section. section() and write() build a plain read and write, tests
 * switch single options on them, and read() and send() run them and collect the result. The cart
 * id in ShoppingCartEntity::shared() picks both the order's URL and the cache key, so many cases
 * turn on when that id is taken. Cache, cart and scripted answers carry over from step to step
 * within a test, so the steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/OrderSectionRead.hpp"
#include "Rizirara/Data/Common/OrderSectionRequest.hpp"
#include "Rizirara/Data/Common/OrderSectionWrite.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace order_section_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;
using veltro::SalesEndpoint;

// A section read from and written to ".../orders/{cart}/account" whose record
// is the answer's "name".
class OrderSectionTest : public CartTest {
protected:
    using Read = OrderSectionRead<std::string>;

    Read section() {
        Read read;
        read.name = CacheNames::salesPersonalInfo;
        read.function = "getSection()";
        read.decode = [](const std::string& body) -> std::optional<std::string> {
            auto parsed = veltro::BaseEntity::parseJSON(body);
            // A name of another type is refused like a missing one, so {"name":7} decodes to
            // nothing; the tests use that to make cached bytes undecodable.
            if (!parsed || !parsed->is_object() || !(*parsed)["name"].is_string()) {
                return std::nullopt;
            }
            return (*parsed)["name"].get<std::string>();
        };
        read.send = [](const std::string& cartId, auto success, auto failure) {
            veltro::BaseDataStore store;
            OrderSectionRequest::send(store, SalesEndpoint::getPersonalInfo(cartId), false, success, failure);
        };
        return read;
    }
    // The body and the flag are captured by value because the work may run long after this
    // function has returned, as in the test that holds it back.
    OrderSectionWrite write(json body, bool versioned = false) {
        OrderSectionWrite write;
        write.clears = {CacheNames::salesShipping, CacheNames::cartStatus};
        write.send = [body, versioned](const std::string& cartId, auto success, auto failure) {
            veltro::BaseDataStore store;
            OrderSectionRequest::send(store, SalesEndpoint::savePersonalInfo(cartId), body,
                                      OrderSectionRequest::Body::data, versioned, success, failure);
        };
        return write;
    }
    // A null block is replaced by the counting one, so null never reaches run() through this
    // helper; a test that wants no status block calls run() directly.
    Result<std::string> read(const Read& read, ShowStatusBlock block = nullptr) {
        if (!block) block = countingStatusBlock();
        return run<std::string>([&](auto success, auto failure) { read.run(success, failure, block); });
    }
    Result<bool> send(const OrderSectionWrite& write, ShowStatusBlock block = nullptr) {
        if (!block) block = countingStatusBlock();
        return runVoid([&](auto success, auto failure) { write.run(VoidBlock(success), failure, block); });
    }
    // Expects a failure made on the device: status 999 and no code, unlike a gateway refusal,
    // which brings its own status and code. The ASSERT leaves only this helper, so the calling
    // test carries on after it.
    static void expectOwnFailure(const Result<std::string>& result, ErrorConstants constant) {
        EXPECT_EQ(result.calls, 1);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->errorConstant, constant);
        EXPECT_EQ(result.error->statusCode, 999);
        EXPECT_FALSE(result.error->code);
    }
};

TEST_F(OrderSectionTest, WithoutACartNothingHappensButTheFailure) {
    // A read that fell back to the empty suffix when there is no cart would answer "cached" here
    // instead of failing.
    cache(CacheNames::salesPersonalInfo, "", R"({"name":"cached"})");
    expectOwnFailure(read(section()), ErrorConstants::error_INTERNAL);
    auto written = send(write({{"a", 1}}));
    ASSERT_TRUE(written.error);
    EXPECT_EQ(written.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(written.error->statusCode, 999);
    // The cart is checked before the status block, so no progress is shown for work that cannot
    // start.
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(OrderSectionTest, AReadIsCachedUnderTheCartItWasCalledFor) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(order("CART-1/account"), Answer::respond(200, R"({"name":"Ada"})"));
    fake->script(order("CART-2/account"), Answer::respond(200, R"({"name":"Bob"})"));
    // The caller runs the work after the cart has changed.
    std::function<void()> held;
    auto result = read(section(), [&](std::function<void()> work) { held = std::move(work); });
    EXPECT_EQ(result.calls, 0);
    ShoppingCartEntity::shared()->cartID = "CART-2";
    auto late = std::make_shared<std::optional<std::string>>();
    // This read's work takes the place of the first one's in held, so the first never runs and
    // CART-1 is never asked. The cart is CART-2 when run() is called and CART-1 again when the
    // work runs; the answer "Bob" and the entry under CART-2 show that the id was taken at the
    // call.
    section().run([late](std::string name) { *late = name; }, nullptr,
                  [&](std::function<void()> work) { held = std::move(work); });
    ShoppingCartEntity::shared()->cartID = "CART-1";
    held();
    loop->runUntilIdle();
    EXPECT_EQ(*late, "Bob");
    EXPECT_TRUE(cached(CacheNames::salesPersonalInfo, "CART-2"));
    EXPECT_FALSE(cached(CacheNames::salesPersonalInfo, "CART-1"));

    // A cached section answers without the status block.
    ShoppingCartEntity::shared()->cartID = "CART-2";
    EXPECT_EQ(read(section()).value, "Bob");
    // The two earlier reads brought their own blocks, so this count belongs to the cached read
    // alone.
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_FALSE(SentRequests::header(*fake->lastRequest(), "version"));
}

TEST_F(OrderSectionTest, UndecodableAnswersAndRefusals) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    // Cached bytes that no longer decode are a miss and are replaced.
    cache(CacheNames::salesPersonalInfo, "CART-1", R"({"name":7})");
    fake->script(order("CART-1/account"), Answer::respond(200, R"({"name":"Ada"})"));
    EXPECT_EQ(read(section()).value, "Ada");
    // The cache holds the body as it was received, not the decoded name.
    EXPECT_EQ(GatewayCache::load(CacheNames::salesPersonalInfo, "CART-1"), R"({"name":"Ada"})");

    // The entry for "Ada" would answer the next read, and the undecodable page would never be
    // asked for.
    veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    fake->script(order("CART-1/account"), Answer::respond(200, "<html>"));
    // The gateway answered 200, yet the caller sees status 999: a decoding failure is reported as
    // the device's own and leaves nothing in the cache.
    expectOwnFailure(read(section()), ErrorConstants::error_PARSER);
    EXPECT_FALSE(cached(CacheNames::salesPersonalInfo, "CART-1"));

    fake->script(order("CART-1/account"), Answer::respond(409, R"({"error":{"errors":[{"code":"C1","message":"M1"}]}})"));
    auto refused = read(section());
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, "C1");
    EXPECT_EQ(refused.error->statusCode, 409);
    EXPECT_FALSE(cached(CacheNames::salesPersonalInfo, "CART-1"));
}

TEST_F(OrderSectionTest, TheReadsDeviations) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(order("CART-1/account"), Answer::respond(200, R"({"name":"Ada"})"));

    // Clears run after a network read only.
    auto clearing = section();
    clearing.clears = {CacheNames::cartDetails};
    cache(CacheNames::cartDetails, "", "{}");
    read(clearing);
    EXPECT_FALSE(cached(CacheNames::cartDetails));
    // Put back so that the second read, which is served from the cache, has an entry it must leave
    // alone.
    cache(CacheNames::cartDetails, "", "{}");
    read(clearing);
    EXPECT_TRUE(cached(CacheNames::cartDetails));
    EXPECT_EQ(fake->requestCount(), 1u);

    // Never cached: every read asks, nothing is stored.
    veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    auto uncached = section();
    uncached.cached = false;
    read(uncached);
    read(uncached);
    // One request from the clearing reads above plus one for each of the two uncached reads.
    EXPECT_EQ(fake->requestCount(), 3u);
    EXPECT_FALSE(cached(CacheNames::salesPersonalInfo, "CART-1"));

    // Stored before decoding: an undecodable answer is kept (and is a miss).
    auto early = section();
    early.storesBeforeDecoding = true;
    fake->script(order("CART-1/account"), Answer::respond(200, R"({"other":1})"));
    EXPECT_EQ(read(early).error->errorConstant, ErrorConstants::error_PARSER);
    // By default an undecodable body is not stored, as the HTML answer in the previous test shows;
    // only storesBeforeDecoding keeps it.
    EXPECT_EQ(GatewayCache::load(CacheNames::salesPersonalInfo, "CART-1"), R"({"other":1})");

    // Keyed by the empty suffix and looked up before the cart: served without a cart.
    ShoppingCartEntity::shared()->cartID.reset();
    auto shared = section();
    shared.keyedByCart = false;
    shared.lookUpBeforeCart = true;
    cache(CacheNames::salesPersonalInfo, "", R"({"name":"Any cart"})");
    EXPECT_EQ(read(shared).value, "Any cart");
    // The same entry is still cached, but without lookUpBeforeCart the missing cart is noticed
    // first and the read fails.
    auto keyed = section();
    keyed.keyedByCart = false;
    expectOwnFailure(read(keyed), ErrorConstants::error_INTERNAL);
}

TEST_F(OrderSectionTest, SalesAndGeneralLifetimes) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(order("CART-1/account"), Answer::respond(200, R"({"name":"Ada"})"));
    auto sales = section();
    auto general = section();
    // Both reads use the same cart and URL, so they need different cache names; under one name the
    // second would be served the first one's entry.
    general.name = CacheNames::salesDelivery;
    general.salesLifetime = false;
    read(sales);
    read(general);
    EXPECT_EQ(fake->requestCount(), 2u);
    // Past the sales lifetime (300 s), within the general one (600 s).
    loop->advance(400);
    read(sales);
    read(general);
    // After 400 s the sales entry is past its 300 s and is asked for again, while the general one
    // is still served: 2 + 1 = 3.
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(OrderSectionTest, AWriteClearsItsListAfterSuccessOnly) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    // Two of these entries are on the write's list and one, the personal info, is not and must
    // survive. The shipping options are not listed either, but are expected to go together with
    // the shipping entry.
    auto fill = [] {
        cache(CacheNames::salesShipping, "CART-1", "{}");
        cache(CacheNames::salesShippingOptions, "", "{}");
        cache(CacheNames::cartStatus, "CART-1", "{}");
        cache(CacheNames::salesPersonalInfo, "CART-1", "{}");
    };
    fill();
    fake->script(order("CART-1/account"), Answer::respond(500, "{}"), "POST");
    EXPECT_TRUE(send(write({{"a", 1}})).error);
    EXPECT_TRUE(cached(CacheNames::salesShipping, "CART-1"));

    // The body is not JSON on purpose: a write succeeds on the status alone.
    fake->script(order("CART-1/account"), Answer::respond(200, "not read"), "POST");
    EXPECT_TRUE(send(write({{"a", 1}}, true)).value);
    EXPECT_EQ(json::parse(fake->lastRequest()->body.value_or("")), json({{"a", 1}}));
    EXPECT_EQ(SentRequests::header(*fake->lastRequest(), "version"), "v2");
    EXPECT_FALSE(cached(CacheNames::salesShipping, "CART-1"));
    EXPECT_FALSE(cached(CacheNames::salesShippingOptions));
    EXPECT_FALSE(cached(CacheNames::cartStatus, "CART-1"));
    EXPECT_TRUE(cached(CacheNames::salesPersonalInfo, "CART-1"));

    // Success first: the caller still sees the entries the write clears.
    fill();
    auto first = write({{"a", 1}});
    first.successBeforeClearing = true;
    bool seenCached = false;
    // The success callback from runVoid is left unused, because the cache has to be looked at
    // inside the write's own callback; once run() is over, the entry is gone in either order. The
    // null status block also shows that the work runs without one.
    runVoid([&](auto, auto failure) {
        first.run(VoidBlock([&] { seenCached = cached(CacheNames::cartStatus, "CART-1"); }), failure, nullptr);
    });
    EXPECT_TRUE(seenCached);
    EXPECT_FALSE(cached(CacheNames::cartStatus, "CART-1"));
}

TEST_F(OrderSectionTest, ABodyThatCannotBeEncodedIsNotSent) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    cache(CacheNames::cartStatus, "CART-1", "{}");
    // These two bytes are not valid UTF-8, which the JSON library refuses to serialise. The write
    // has to turn that into a single failure before anything is sent, and its list stays
    // uncleared.
    auto result = send(write({{"name", std::string("\xff\xfe")}}));
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(result.error->statusCode, 999);
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_TRUE(cached(CacheNames::cartStatus, "CART-1"));
}

TEST_F(OrderSectionTest, AWriteThatTakesTheCartInsideItsWork) {
    auto late = write({{"a", 1}});
    late.cartInsideWork = true;
    auto result = send(late);
    // The cart is missing here too, but it is looked for inside the work, so the status block has
    // already been called once when the failure comes.
    EXPECT_EQ(statusBlockCalls, 1);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 0u);

    // The cart current when the work runs is the one written.
    std::function<void()> held;
    auto done = std::make_shared<bool>(false);
    // The work is held with no cart set, and CART-9 arrives only afterwards. A write that took the
    // id at the call would have failed at once; this one posts to CART-9, the opposite of the read
    // that keeps the cart it was called for.
    late.run(VoidBlock([done] { *done = true; }), nullptr, [&](std::function<void()> work) { held = work; });
    ShoppingCartEntity::shared()->cartID = "CART-9";
    fake->script(order("CART-9/account"), Answer::respond(200, "{}"), "POST");
    held();
    loop->runUntilIdle();
    EXPECT_TRUE(*done);
    EXPECT_EQ(SentRequests::path(fake->lastRequest()->url), order("CART-9/account"));
}

} // namespace order_section_tests
} // namespace rizirara::testing
