/*
 * Runs the auto-upgrade options, status and decision calls through AutoUpgradeInteractorImpl
 * against a scripted fake server, and checks what is sent, what is cached and which error comes
 * back. The fixture's helpers each wrap one call into a Result and hand it the counting status
 * block, so statusBlockCalls can be held against the request count. The cart id in the shared
 * ShoppingCartEntity picks both the request path and the cache entry, so a test that expects a
 * request sets it and scripts the answer first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Sales/Upgrade/Cart/AutoUpgrade/AutoUpgradeRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeInteractor.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace auto_upgrade_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

// A template with both ids decodes. The tests below leave out itemId to get an answer or a cache
// entry that does not.
const char* kOptions = R"({"autoUpgradeDeviceTemplates":[{"uniqueId":"P1","itemId":"I1"}]})";

class AutoUpgradeTest : public CartTest {
protected:
    Result<std::shared_ptr<AutoUpgradeEntity>> options() {
        return run<std::shared_ptr<AutoUpgradeEntity>>([this](auto success, auto failure) {
            AutoUpgradeInteractorImpl().getAutoUpgradeOptions(success, failure, countingStatusBlock());
        });
    }
    Result<std::shared_ptr<AutoUpgradeAgreementStatus>> status() {
        return run<std::shared_ptr<AutoUpgradeAgreementStatus>>([this](auto success, auto failure) {
            AutoUpgradeInteractorImpl().getAutoUpgradeStatus(success, failure, countingStatusBlock());
        });
    }
    Result<bool> post(const std::string& uniqueId, bool accepted) {
        return run<bool>([this, uniqueId, accepted](auto success, auto failure) {
            AutoUpgradeInteractorImpl().postAutoUpgrade(std::make_shared<AutoUpgradeAgreementStatus>(uniqueId, accepted),
                                                        success, failure, countingStatusBlock());
        });
    }
};

// The request paths are built from the cart id, so with none set each call fails before a request
// or a status block call.
TEST_F(AutoUpgradeTest, WithoutACartNothingIsAsked) {
    EXPECT_EQ(options().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(status().error->errorConstant, ErrorConstants::error_INTERNAL);
    auto posted = post("P1", true);
    EXPECT_EQ(posted.error->errorConstant, ErrorConstants::error_INTERNAL);
    // No server answered here, so 999 is no HTTP status. A parser error carries it too, even when
    // the answer came with 200.
    EXPECT_EQ(posted.error->statusCode, 999);
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(AutoUpgradeTest, OptionsAreCachedPerCartAndTheStatusNever) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(order("CART-1/agreements/options/auto-upgrade"), Answer::respond(200, kOptions));
    // The status read and the decision share one URL, so the scripts are told apart by their
    // method.
    fake->script(order("CART-1/agreements/auto-upgrade"),
                 Answer::respond(200, R"({"agreements":[{"uniqueId":"P1","accepted":false}]})"), "GET");
    fake->script(order("CART-1/agreements/auto-upgrade"), Answer::respond(200, ""), "POST");
    EXPECT_EQ(options().value->deviceTemplates.at(0).uniqueId, "P1");
    EXPECT_FALSE(options().value->deviceTemplates.empty());
    EXPECT_FALSE(status().value->agreements.at(0).accepted);
    EXPECT_TRUE(status().value);
    // Four reads make three requests: the second options() came from the cache, while both
    // status() calls went out. The cached read does not call the status block either.
    EXPECT_EQ(fake->requestCount(), 3u);
    EXPECT_EQ(statusBlockCalls, 3);

    auto posted = post("P1", true);
    EXPECT_TRUE(posted.value);
    const auto sent = *fake->lastRequest();
    EXPECT_EQ(sent.method, "POST");
    // Comparing parsed JSON leaves key order and spacing out of it. The extra brace level makes
    // agreements an array of one object.
    EXPECT_EQ(json::parse(sent.body.value_or("")), (json{{"agreements", {{{"uniqueId", "P1"}, {"accepted", true}}}}}));
    EXPECT_FALSE(SentRequests::header(sent, "version"));
    options();
    // Three reads and the post make four: posting a decision leaves the cached options in place.
    EXPECT_EQ(fake->requestCount(), 4u);

    // Another cart has options of its own; an answer that does not decode is a
    // plain parser error and is not kept.
    ShoppingCartEntity::shared()->cartID = "CART-2";
    fake->script(order("CART-2/agreements/options/auto-upgrade"),
                 Answer::respond(200, R"({"autoUpgradeDeviceTemplates":[{"uniqueId":"P1"}]})"));
    auto bad = options();
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(bad.error->statusCode, 999);
    EXPECT_FALSE(cached(CacheNames::autoUpgrade, "CART-2"));
    // Entries are kept apart by cart id, so the failed answer for CART-2 does not touch this one.
    EXPECT_TRUE(cached(CacheNames::autoUpgrade, "CART-1"));
}

TEST_F(AutoUpgradeTest, CachedOptionsThatNoLongerDecodeAreAskedForAgainAndReplaced) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    cache(CacheNames::autoUpgrade, "CART-1", R"({"autoUpgradeDeviceTemplates":[{"uniqueId":"P1"}]})");
    fake->script(order("CART-1/agreements/options/auto-upgrade"), Answer::respond(200, kOptions));
    auto read = options();
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->deviceTemplates.at(0).itemId, "I1");
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(options().value->deviceTemplates.at(0).itemId, "I1");
    EXPECT_EQ(fake->requestCount(), 1u) << "the good answer took the old entry's place";
}

TEST_F(AutoUpgradeTest, AnUnwritableDecisionIsNotSentAndRefusalsAreSalesErrors) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    // The byte 0xFF cannot occur in UTF-8, so this id cannot be written as valid JSON, and the
    // call fails before anything is sent.
    EXPECT_EQ(post("P\xff", true).error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 0u);

    fake->script(order("CART-1/agreements/auto-upgrade"),
                 Answer::respond(400, R"({"code":"INVALID_DEVICE","message":"Not offered"})"), "POST");
    auto refused = post("P9", false);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, "INVALID_DEVICE");
}

} // namespace auto_upgrade_repository_impl_tests
} // namespace rizirara::testing
