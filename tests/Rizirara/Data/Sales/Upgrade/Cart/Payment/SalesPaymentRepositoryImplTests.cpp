#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/Console.hpp"
#include "Rizirara/Data/Sales/Upgrade/Cart/Payment/SalesPaymentRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/Payment/SalesPaymentInteractor.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace sales_payment_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;
using Type = CartSummaryPaymentEntity::CartPaymentType;

constexpr const char* kCard = "4111111111111111";
constexpr const char* kCode = "737";
constexpr const char* kToken = "EPH-TOKEN-1";
const json kOptions = {{"newCreditCard", {{"newPaymentAddressType", "OPTIONAL"}, {"creditCards", {"visa"}}}},
                       {"type", {"NEW_CARD", "EXISTING_CARD"}}};

class SalesPaymentTest : public CartTest {
protected:
    std::string tokenizer() const { return gateway("/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens"); }

    std::vector<platform::HttpRequest> requestsTo(const std::string& url) const {
        std::vector<platform::HttpRequest> found;
        for (const auto& request : fake->requests()) {
            if (SentRequests::path(request.url) == url) found.push_back(request);
        }
        return found;
    }

    Result<std::shared_ptr<CartSummaryPaymentEntity>> payment() {
        return run<std::shared_ptr<CartSummaryPaymentEntity>>([this](auto success, auto failure) {
            SalesPaymentInteractorImpl().getCartPaymentEntity(success, failure, countingStatusBlock());
        });
    }
    Result<std::shared_ptr<CartPaymentOptionsEntity>> options() {
        return run<std::shared_ptr<CartPaymentOptionsEntity>>([this](auto success, auto failure) {
            SalesPaymentInteractorImpl().getCartPaymentOptions(success, failure, countingStatusBlock());
        });
    }
    Result<bool> pay(const std::shared_ptr<CartSummaryPaymentEntity>& record) {
        return runVoid([this, record](auto success, auto failure) {
            SalesPaymentInteractorImpl().postCartsPayment(record, success, failure, countingStatusBlock());
        });
    }
    static std::shared_ptr<CartSummaryPaymentEntity> newCard() {
        return std::make_shared<CartSummaryPaymentEntity>(
            Type::NEW_CARD, SalesCreditCardEntity::make("VISA", std::string(kCard), std::string("09/29"), std::nullopt,
                                                        std::string("10001"), std::string(kCode), std::string("A B")));
    }
    static std::shared_ptr<CartSummaryPaymentEntity> storedCard() {
        return std::make_shared<CartSummaryPaymentEntity>(Type::EXISTING_CARD, nullptr,
                                                          std::make_shared<SalesAccountCreditCardEntity>("W1", kCode));
    }
    void fillCaches() {
        cache(CacheNames::cartPaymentOptions, "", kOptions.dump());
        cache(CacheNames::cartPaymentInfo, "CART-1", R"({"paymentType":"EXISTING_CARD"})");
        cache(CacheNames::salesShipping, "CART-1", "{}");
        cache(CacheNames::salesShippingOptions, "", "{}");
        cache(CacheNames::cartStatus, "CART-1", "{}");
        cache(CacheNames::deviceAgreementOptions, "CART-1", "{}");
    }
    void expectCaches(bool present) {
        EXPECT_EQ(cached(CacheNames::cartPaymentOptions), present);
        EXPECT_EQ(cached(CacheNames::cartPaymentInfo, "CART-1"), present);
        EXPECT_EQ(cached(CacheNames::salesShipping, "CART-1"), present);
        EXPECT_EQ(cached(CacheNames::salesShippingOptions), present);
        EXPECT_EQ(cached(CacheNames::cartStatus, "CART-1"), present);
        EXPECT_TRUE(cached(CacheNames::deviceAgreementOptions, "CART-1"));
    }
};

TEST_F(SalesPaymentTest, ReadsCarryTheVersionAndThePaymentIsKeptWithoutSecurityCodes) {
    EXPECT_EQ(payment().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(options().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(statusBlockCalls, 0);

    ShoppingCartEntity::shared()->cartID = "CART-1";
    const json answer = {{"paymentType", "EXISTING_CARD"},
                         {"accountCreditCardInfo", {{"walletEntryUniqueID", "W1"}, {"securityCode", kCode}}},
                         {"orderCreditCardInfo", {{"creditCardType", "VISA"}, {"creditCardNumber", "****1111"}, {"securityCode", "9876"}}}};
    fake->script(order("CART-1/payment"), Answer::respond(200, answer.dump()));
    fake->script(order("CART-1/payment/options"), Answer::respond(200, kOptions.dump()));
    auto read = payment();
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->accountCreditCardInfo->walletEntryUniqueID, "W1");
    EXPECT_FALSE(read.value->accountCreditCardInfo->securityCode);
    EXPECT_FALSE(read.value->orderCreditCardInfo->securityCode);
    const auto stored = GatewayCache::load(CacheNames::cartPaymentInfo, "CART-1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->find(kCode), std::string::npos);
    EXPECT_EQ(stored->find("9876"), std::string::npos);
    EXPECT_EQ(stored->find("securityCode"), std::string::npos);
    ASSERT_TRUE(options().value);
    for (const auto& request : fake->requests()) EXPECT_EQ(SentRequests::header(request, "version"), "v2");

    // The options serve every cart; the payment is per cart.
    ShoppingCartEntity::shared()->cartID = "CART-2";
    fake->script(order("CART-2/payment"), Answer::respond(200, "[]"));
    EXPECT_TRUE(options().value);
    EXPECT_EQ(payment().error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(SalesPaymentTest, ANewCardIsPaidWithTheTokenOfItsNumber) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fillCaches();
    fake->script(tokenizer(), Answer::respond(200, json{{"token", kToken}}.dump()));
    fake->script(order("CART-1/payment"), Answer::respond(200, "not json"), "POST");

    const bool wasQA = veltro::VeltroCommon::shared()->isQAMode();
    const bool wasDebug = veltro::VeltroCommon::shared()->isDebugMode();
    veltro::VeltroCommon::shared()->setIsQAMode(true);
    veltro::VeltroCommon::shared()->setIsDebugMode(true);
    std::vector<std::string> lines;
    platform::Console::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    auto record = newCard();
    auto paid = pay(record);
    loop->runUntilIdle();
    platform::Console::setSink(nullptr);
    veltro::VeltroCommon::shared()->setIsQAMode(wasQA);
    veltro::VeltroCommon::shared()->setIsDebugMode(wasDebug);

    EXPECT_TRUE(paid.value);
    EXPECT_EQ(statusBlockCalls, 1);
    ASSERT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(json::parse(fake->requests()[0].body.value_or("")), (json{{"pan", kCard}}));
    const auto sent = fake->requests()[1];
    EXPECT_EQ(SentRequests::header(sent, "version"), "v2");
    const auto body = json::parse(sent.body.value_or(""));
    EXPECT_EQ(body["orderCreditCardInfo"]["cardEphemeralToken"], kToken);
    EXPECT_EQ(sent.body->find(kCard), std::string::npos);
    EXPECT_EQ(record->orderCreditCardInfo->cardNumber, kToken);
    expectCaches(false);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(kCard), std::string::npos) << line;
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        EXPECT_EQ(line.find("\"" + std::string(kCode) + "\""), std::string::npos) << line;
    }
}

TEST_F(SalesPaymentTest, ANewCardBesideAStoredCardIsStillTokenized) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(tokenizer(), Answer::respond(200, json{{"token", kToken}}.dump()));
    fake->script(order("CART-1/payment"), Answer::respond(200, "{}"), "POST");
    auto record = newCard();
    record->accountCreditCardInfo = std::make_shared<SalesAccountCreditCardEntity>("W1", kCode);
    EXPECT_TRUE(pay(record).value);
    ASSERT_EQ(requestsTo(tokenizer()).size(), 1u);
    const auto body = json::parse(fake->lastRequest()->body.value_or(""));
    EXPECT_EQ(body["orderCreditCardInfo"]["cardEphemeralToken"], kToken);
    EXPECT_EQ(body["accountCreditCardInfo"]["walletEntryUniqueID"], "W1");
}

TEST_F(SalesPaymentTest, FailuresBeforeAndAtTheGateway) {
    // No cart: the token is fetched inside the work, then the write fails.
    fake->script(tokenizer(), Answer::respond(200, json{{"token", kToken}}.dump()));
    auto noCart = pay(newCard());
    EXPECT_EQ(noCart.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(fake->requestCount(), 1u);

    ShoppingCartEntity::shared()->cartID = "CART-1";
    fillCaches();
    // A failed token exchange sends no payment.
    fake->clearRequests();
    fake->script(tokenizer(), Answer::respond(400, R"({"errors":[{"code":"BAD_PAN","message":"m"}]})"));
    EXPECT_TRUE(pay(newCard()).error);
    EXPECT_EQ(fake->requestCount(), 1u);

    // A stored card asks for no token; a refused payment clears nothing.
    fake->clearRequests();
    fake->script(order("CART-1/payment"),
                 Answer::respond(400, R"({"error":{"errors":{"errorCode":"INVALID_SECURITY_CODE","errorDescription":"m"}}})"),
                 "POST");
    auto refused = pay(storedCard());
    EXPECT_EQ(refused.error->code, "INVALID_SECURITY_CODE");
    EXPECT_TRUE(requestsTo(tokenizer()).empty());
    expectCaches(true);

    // Neither card nor wallet payment, or a new card without a number.
    fake->clearRequests();
    EXPECT_EQ(pay(std::make_shared<CartSummaryPaymentEntity>(Type::BILL_TO_ACCOUNT)).error->errorConstant,
              ErrorConstants::error_INTERNAL);
    auto numberless = newCard();
    numberless->orderCreditCardInfo->cardNumber.reset();
    EXPECT_EQ(pay(numberless).error->errorConstant, ErrorConstants::error_INTERNAL);
    // A body that cannot be written is not sent.
    auto unwritable = storedCard();
    unwritable->accountCreditCardInfo = std::make_shared<SalesAccountCreditCardEntity>("W\xff", kCode);
    EXPECT_EQ(pay(unwritable).error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace sales_payment_repository_impl_tests
} // namespace rizirara::testing
