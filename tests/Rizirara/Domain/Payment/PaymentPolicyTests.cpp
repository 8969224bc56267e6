/*
 * Pins down how payment data decodes from JSON text and how strict each record type is. Raw codes
 * match by exact case, while the policy's method list folds case first and falls back to a
 * default. A policy drops a bad record and still decodes as long as one record is left; lists of
 * future or past payments fail as a whole on one bad record, though a payment kind they do not
 * know merely reads as none. Apart from the vocabulary test, each test builds JSON, parses it
 * through `BaseEntity::parse` and checks the result, with no state shared between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace payment_policy_tests {

using nlohmann::json;
using M = PaymentMethods;

// Goes through text rather than handing over the json object, so the parser does its whole job.
// The result is null when the policy does not decode, which the rows marked -1 below rely on.
std::shared_ptr<PaymentPolicyEntity> policy(const json& body) {
    return veltro::BaseEntity::parse<PaymentPolicyEntity>(body.dump());
}

TEST(PaymentVocabulary, CodesMatchExactly) {
    EXPECT_EQ(veltro::fromRawValue<PaymentType>(std::string_view("CHECKING_ACCOUNT")), PaymentType::Checking);
    EXPECT_EQ(veltro::fromRawValue<PaymentType>(std::string_view("credit_card")), std::nullopt);
    // The raw code of this value is lower case, so "OTHER" matches nothing; "visa" fails for the
    // opposite reason. Folding case is left to the policy's method list, tested next.
    EXPECT_EQ(veltro::fromRawValue<M>(std::string_view("other")), M::other);
    EXPECT_EQ(veltro::fromRawValue<M>(std::string_view("OTHER")), std::nullopt);
    EXPECT_EQ(veltro::fromRawValue<M>(std::string_view("visa")), std::nullopt);
    EXPECT_EQ(paymentNetwork(M::visa), platform::PKPaymentNetwork::visa);
    EXPECT_EQ(paymentNetwork(M::amex), platform::PKPaymentNetwork::amex);
    // Not every method has a platform network, so a caller of `paymentNetwork` must handle an
    // empty result.
    EXPECT_EQ(paymentNetwork(M::diners), std::nullopt);
    EXPECT_EQ(paymentNetwork(M::ApplePay), std::nullopt);
}

TEST(PaymentPolicyEntity, AllowedMethodsAreReadUpperCasedWithOtherAsFallback) {
    auto read = policy({{"walletMaxPO", 3},
                        {"minMaxAmounts",
                         {{{"transactionType", "BILL_PAY"},
                           {"non-wallet",
                            {{"minAmount", 5},
                             {"maxAmount", 500.5},
                             {"allowedPaymentMethods",
                              {"visa", "MasterCard", "CREDIT_CARD", "other", "APPLEPAY", "visa"}}}}}}}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->walletMaxPO, 3);
    ASSERT_EQ(read->minMaxAmounts->size(), 1u);
    const auto& record = read->minMaxAmounts->front();
    EXPECT_EQ(record.transactionType, PaymentPolicyEntity::TransactionType::billPay);
    ASSERT_TRUE(record.nonWallet);
    EXPECT_EQ(record.nonWallet->minAmount, 5.0);
    // Order and duplicates are kept: six entries in, six out. "visa" and "MasterCard" match once
    // upper-cased, while "CREDIT_CARD" is text but no known method, so it becomes `other` instead
    // of failing the record.
    EXPECT_EQ(record.nonWallet->allowedPaymentMethods,
              (std::vector<M>{M::visa, M::masterCard, M::other, M::other, M::ApplePay, M::visa}));
    EXPECT_FALSE(record.guest || record.wallet);
}

TEST(PaymentPolicyEntity, BadRecordsAreDroppedAndAPolicyWithoutRecordsFails) {
    // Decodes on its own, so when it stands beside a bad record the policy survives and a count of
    // 1 shows that just the bad one went.
    const json good = {{"transactionType", "BILL_PAY"}, {"wallet", {{"allowedPaymentMethods", json::array()}}}};
    struct Row {
        const char* name;
        json body;
        int records;  // -1: the policy does not decode
    };
    // The wallet limit belongs to the policy, not to a record, so a wrong kind there (2.5 or "2")
    // fails the policy even with `good` present, while null counts as not given. A record needs no
    // member at all: the empty object is kept and satisfies the rule that one record must remain.
    const std::vector<Row> rows = {
        {"unknown transaction type dropped", {{"minMaxAmounts", {{{"transactionType", "AUTOPAY"}}, good}}}, 1},
        {"amount as text drops its record", {{"minMaxAmounts", {{{"guest", {{"maxAmount", "500"}}}}, good}}}, 1},
        {"non-text method drops its record",
         {{"minMaxAmounts", {{{"guest", {{"allowedPaymentMethods", {"VISA", 4}}}}}, good}}}, 1},
        {"element that is no object dropped", {{"minMaxAmounts", {7, good}}}, 1},
        {"empty record kept", {{"minMaxAmounts", {json::object()}}}, 1},
        {"no records", {{"minMaxAmounts", json::array()}}, -1},
        {"no record survives", {{"minMaxAmounts", {{{"transactionType", 1}}}}}, -1},
        {"records missing", json::object(), -1},
        {"records null", {{"minMaxAmounts", nullptr}}, -1},
        {"fractional wallet limit", {{"walletMaxPO", 2.5}, {"minMaxAmounts", {good}}}, -1},
        {"wallet limit as text", {{"walletMaxPO", "2"}, {"minMaxAmounts", {good}}}, -1},
        {"null wallet limit", {{"walletMaxPO", nullptr}, {"minMaxAmounts", {good}}}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto read = policy(row.body);
        ASSERT_EQ(read != nullptr, row.records >= 0);
        if (read) {
            EXPECT_EQ(static_cast<int>(read->minMaxAmounts->size()), row.records);
        }
    }
    auto read = policy({{"minMaxAmounts", {{{"nonWallet", {{"minAmount", 1}}}}, good}}});
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->minMaxAmounts->front().nonWallet);  // only "non-wallet" names the one-time channel
    // One record with two channels. An empty list reads as a list without methods, a null one as
    // no list, and the two must stay distinguishable.
    auto lists = policy({{"minMaxAmounts", {{{"guest", {{"allowedPaymentMethods", json::array()}}},
                                             {"wallet", {{"allowedPaymentMethods", nullptr}}}}}}});
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->minMaxAmounts->front().guest->allowedPaymentMethods, std::vector<M>{});
    EXPECT_FALSE(lists->minMaxAmounts->front().wallet->allowedPaymentMethods);
}

TEST(FuturePayment, OnlyAnUnknownKindIsLenient) {
    using Type = FuturePayment::FuturePaymentType;
    // Unlike a policy without records, an empty list of payments is a valid answer: the optional
    // holds a vector of size 0.
    auto empty = veltro::BaseEntity::parse<std::vector<std::shared_ptr<FuturePayment>>>("[]");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    struct Row {
        json record;
        bool decodes;
        std::optional<Type> type;
    };
    // The kind matches by exact case, "AUTOPAY" but "Other", and anything else, even a number or
    // an object, leaves it empty. The other members are strict: the text "50.00" as an amount or a
    // number as a date stops decoding, while null passes as missing.
    const std::vector<Row> rows = {
        {json::object(), true, std::nullopt},
        {{{"paymentType", "AUTOPAY"}, {"amount", 50}}, true, Type::AutoPay},
        {{{"paymentType", "autopay"}}, true, std::nullopt},
        {{{"paymentType", "Autopay"}}, true, std::nullopt},
        {{{"paymentType", "Other"}}, true, Type::Other},
        {{{"paymentType", "OTHER"}}, true, std::nullopt},
        {{{"paymentType", 3}}, true, std::nullopt},
        {{{"paymentType", json::object()}}, true, std::nullopt},
        {{{"date", nullptr}, {"paymentMethodId", nullptr}}, true, std::nullopt},
        {{{"amount", "50.00"}}, false, std::nullopt},
        {{{"date", 20260301}}, false, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.record.dump());
        // The tested record goes second, behind one that decodes, so a failure shows that a single
        // bad record takes the good one down with it.
        auto list = veltro::BaseEntity::parse<std::vector<std::shared_ptr<FuturePayment>>>(
            json::array({{{"paymentMethodId", "PM-1"}}, row.record}).dump());
        ASSERT_EQ(list.has_value(), row.decodes);
        if (list) {
            EXPECT_EQ((*list)[1]->paymentType, row.type);
        }
    }
    auto whole = veltro::BaseEntity::parse<FuturePayment>(R"({"amount":50})");
    EXPECT_EQ(whole->amount, 50.0);
}

TEST(PastPaymentEntity, DefaultsAndALenientKind) {
    // "APPLEPAY" is a code of the policy's methods, not of `PaymentType`, which spells it
    // "APPLE_PAY"; the kind therefore stays empty while the payment still decodes. The missing
    // date and nickname become empty strings, but a missing confirmation number stays absent.
    auto payment = veltro::BaseEntity::parse<PastPaymentEntity>(R"({"amount":12.5,"type":"APPLEPAY"})");
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->date, "");
    EXPECT_EQ(payment->nickname, "");
    EXPECT_FALSE(payment->confirmationNumber);
    EXPECT_FALSE(payment->isAutopay);
    EXPECT_FALSE(payment->type);
    auto full = veltro::BaseEntity::parse<PastPaymentEntity>(
        R"({"amount":1,"type":"APPLE_PAY","autopayInd":true,"nickname":null,"confirmationNumber":"C"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->type, PaymentType::ApplePay);
    EXPECT_TRUE(full->isAutopay);
    EXPECT_EQ(full->nickname, "");
    // The first body fails because the amount is required. Each of the others has one member of
    // the wrong kind, and just the payment kind is forgiven for that.
    for (const char* body : {R"({"type":"CASH"})", R"({"amount":1,"autopayInd":"true"})",
                             R"({"amount":1,"confirmationNumber":7})", R"({"amount":"1.00"})",
                             R"({"amount":1,"date":20261201})", R"({"amount":1,"nickname":5})"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<PastPaymentEntity>(body)) << body;
    }
    // A kind of the wrong type is no kind; one payment that fails fails the whole history.
    EXPECT_FALSE(veltro::BaseEntity::parse<PastPaymentEntity>(R"({"amount":1,"type":7})")->type);
    EXPECT_FALSE(veltro::BaseEntity::parse<std::vector<std::shared_ptr<PastPaymentEntity>>>(
        R"([{"amount":1},{"amount":2,"date":3}])"));
}

} // namespace payment_policy_tests
} // namespace rizirara
