/*
 * Drives PortInInteractorImpl against a scripted gateway and checks which requests go out, which
 * answers stay cached per cart and what reaches the debug log. The fixture's helpers make a new
 * interactor for a call and hand back its outcome, so whatever survives between two calls lives
 * outside the interactor. The cart id in the shared ShoppingCartEntity selects both the request
 * path and the cache key, so it has to be set before a call that should reach the gateway. The
 * fake's request count is what tells a cached answer from a fresh one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/PortIn/PortInInteractorImpl.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace port_in_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;
using LineType = PortInEntity::SubscriptionPortInInfo::LineType;

// The caching test gets this text from the gateway, while the submission test puts the same text
// straight into the cache.
const char* kOptions = R"({"atleastOnePortInNeeded":false,"defaultNPA":"217","subscriptionLineOptions":[
    {"uniqueID":"CART-1-P1","isPortInMandatory":false,"participatesInPortInDiscount":true,"portInAllowed":true}]})";
const char* kSetup = R"({"validateAccountInfoOffline":true,"subscriptionPortInInfo":[
    {"uniqueId":"CART-1-P1","selectedLineType":"LCA"}]})";

class PortInTest : public CartTest {
protected:
    Result<std::shared_ptr<PortInOptionsEntity>> options() {
        return run<std::shared_ptr<PortInOptionsEntity>>([this](auto success, auto failure) {
            PortInInteractorImpl().getNumberSetupOptions(success, failure, countingStatusBlock());
        });
    }
    Result<std::shared_ptr<PortInEntity>> setup() {
        return run<std::shared_ptr<PortInEntity>>([this](auto success, auto failure) {
            PortInInteractorImpl().getNumberSetup(success, failure, countingStatusBlock());
        });
    }
    // `before` runs inside the success callback, ahead of the signal that ends the call, so it
    // sees the cache exactly as it is when success is handed over. A null block is skipped.
    Result<bool> submit(std::shared_ptr<PortInEntity> entity, VoidBlock before = nullptr) {
        return runVoid([&](auto success, auto failure) {
            PortInInteractorImpl().postNumberSetupOptions(
                entity, [before, success] { if (before) before(); success(); }, failure, countingStatusBlock());
        });
    }
    // The number goes in unchecked, which lets the tests pass a short one or one with an invalid
    // byte.
    static std::shared_ptr<PortInEntity> portOne(const std::string& number) {
        return std::make_shared<PortInEntity>(
            std::vector<PortInEntity::SubscriptionPortInInfo>{{"CART-1-P1", LineType::port, number}});
    }
};

TEST_F(PortInTest, WithoutACartNothingIsAskedOrSent) {
    EXPECT_EQ(options().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(setup().error->errorConstant, ErrorConstants::error_INTERNAL);
    auto refused = submit(portOne("3125550123"));
    EXPECT_EQ(refused.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(refused.error->statusCode, 999);
    // Both counters cover all three calls above: without a cart id the refusal comes before the
    // status block is used, not just before the request.
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(PortInTest, OptionsAndSetUpAreCachedPerCart) {
    captureDebugLog();
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(order("CART-1/number-setup-options"), Answer::respond(200, kOptions));
    fake->script(order("CART-1/number-setup"), Answer::respond(200, kSetup));
    ASSERT_TRUE(options().value);
    EXPECT_EQ(options().value->subscriptionLineOptions[0].uniqueID, "CART-1-P1");
    ASSERT_TRUE(setup().value);
    EXPECT_EQ(setup().value->subscriptionPortInInfo[0].selectedLineType, LineType::lca);
    // Four reads were made, two of each kind, yet two requests went out: the second read of each
    // kind came from the cache.
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_FALSE(SentRequests::header(*fake->lastRequest(), "version"));

    // Another cart is asked for itself; an answer that does not decode is not kept.
    ShoppingCartEntity::shared()->cartID = "CART-2";
    // Valid JSON, but with just one of the three fields kOptions has, so the request succeeds and
    // the decoding fails.
    fake->script(order("CART-2/number-setup-options"), Answer::respond(200, R"({"defaultNPA":"217"})"));
    auto unreadable = options();
    EXPECT_EQ(unreadable.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(joinedLog().find("Could not create entity"), std::string::npos);
    EXPECT_FALSE(cached(CacheNames::numberSetupOptions, "CART-2"));
    EXPECT_TRUE(cached(CacheNames::numberSetupOptions, "CART-1"));

    // Here "errors" is a single object with errorCode and errorDescription, not a list with code
    // and message as in the refusal of a submission below; the code has to be found in both forms.
    fake->script(order("CART-2/number-setup"),
                 Answer::respond(404, R"({"error":{"errors":{"errorCode":"CART_NOT_FOUND","errorDescription":"No"}}})"));
    auto missing = setup();
    EXPECT_EQ(missing.error->code, "CART_NOT_FOUND");
}

TEST_F(PortInTest, ASubmissionIsHandedOverBeforeTheStoredAnswersOfEveryCartGo) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    // The entries span two carts and several cache names, so the checks below can tell a purge of
    // the submitting cart from one of every cart. The financing offers are the control that must
    // outlast it.
    cache(CacheNames::numberSetupOptions, "CART-1", kOptions);
    cache(CacheNames::numberSetupOptions, "CART-2", kOptions);
    cache(CacheNames::numberSetup, "CART-2", kSetup);
    cache(CacheNames::cartStatus, "CART-1", "{}");
    cache(CacheNames::cartDetails, "", "{}");
    cache(CacheNames::financingOffers, "CART-1", "[]");

    // The method matters, since reading and submitting share one path. The six-digit number still
    // goes out: the verdict on its length is the gateway's, and a refused submission leaves the
    // cache as it was.
    fake->script(order("CART-1/number-setup"),
                 Answer::respond(422, R"({"error":{"errors":[{"code":"INVALID_PTN","message":"Ten digits"}]}})"),
                 "POST");
    auto refused = submit(portOne("312555"));
    EXPECT_EQ(refused.error->code, "INVALID_PTN");
    EXPECT_TRUE(cached(CacheNames::numberSetupOptions, "CART-1"));
    EXPECT_TRUE(cached(CacheNames::cartStatus, "CART-1"));

    fake->script(order("CART-1/number-setup"), Answer::respond(200, ""), "POST");
    // Starts as false, so the test also fails if the success callback is not reached. It turns
    // true only if the entry is still there at that moment; the loop below then finds it gone,
    // which fixes the order as success first, purge second.
    bool keptWhenHandedOver = false;
    auto done = submit(portOne("3125550123"), [&] { keptWhenHandedOver = cached(CacheNames::numberSetupOptions, "CART-1"); });
    EXPECT_TRUE(done.value);
    EXPECT_TRUE(keptWhenHandedOver);
    const auto sent = *fake->lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(SentRequests::header(sent, "Content-Type"), "application/json");
    // Comparing parsed JSON makes the order of keys irrelevant. validateAccountInfoOffline is sent
    // as true although portOne passes just the id, line type and number.
    EXPECT_EQ(json::parse(*sent.body), json::parse(R"({"validateAccountInfoOffline":true,"subscriptionPortInInfo":[
        {"uniqueId":"CART-1-P1","selectedLineType":"PORT","ptn":"3125550123"}]})"));
    for (const auto& [name, key] : std::vector<std::pair<CacheNames, std::string>>{
             {CacheNames::numberSetupOptions, "CART-1"}, {CacheNames::numberSetupOptions, "CART-2"},
             {CacheNames::numberSetup, "CART-2"}, {CacheNames::cartStatus, "CART-1"}, {CacheNames::cartDetails, ""}}) {
        EXPECT_FALSE(cached(name, key)) << veltro::rawValue(name) << " " << key;
    }
    EXPECT_TRUE(cached(CacheNames::financingOffers, "CART-1"));
}

// The QA log never shows the number a line transfers in, neither in the
// submission nor in the stored set-up read back; the gateway gets it as typed.
TEST_F(PortInTest, TheTransferredNumberIsSentButNeverLogged) {
    captureDebugLog();
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(order("CART-1/number-setup"), Answer::respond(200, ""), "POST");
    ASSERT_TRUE(submit(portOne("3125550123")).value);
    const auto sent = *fake->lastRequest();
    ASSERT_TRUE(sent.body);
    EXPECT_EQ(json::parse(*sent.body)["subscriptionPortInInfo"][0]["ptn"], "3125550123");

    // The stored number ends in 0147 and the submitted one in 0123, so a leak into the log shows
    // whether it came from the read or the submission.
    fake->script(order("CART-1/number-setup"), Answer::respond(200, R"({"carrier":"Lakeside Wireless",
        "validateAccountInfoOffline":true,"subscriptionPortInInfo":[
        {"uniqueId":"CART-1-P1","selectedLineType":"PORT","ptn":"3125550147"}]})"));
    auto stored = setup();
    ASSERT_TRUE(stored.value);
    EXPECT_EQ(stored.value->subscriptionPortInInfo[0].ptn, "3125550147");

    const auto logged = joinedLog();
    // Proves that the requests were logged at all; with an empty log the checks for the missing
    // numbers would pass without meaning anything.
    EXPECT_NE(logged.find("number-setup"), std::string::npos) << logged;
    for (const char* number : {"3125550123", "3125550147"}) {
        EXPECT_EQ(logged.find(number), std::string::npos) << number << "\n" << logged;
    }
}

TEST_F(PortInTest, ASetUpThatCannotBeWrittenIsNotSent) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    // Six digits and the byte 0xFF, seven in all. That byte cannot occur in UTF-8, and
    // nlohmann::json by default throws when it dumps such a string, so no body can be made. The
    // caller gets an internal error before the status block or the gateway is involved.
    auto refused = submit(portOne(std::string("312555\xff", 7)));
    EXPECT_EQ(refused.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace port_in_repository_impl_tests
} // namespace rizirara::testing
