/*
 * Tests reading and changing an account's e-bill settings through the interactor, down to the
 * cache and the scripted gateway. kind() reads the settings and boils the result down to one word,
 * and change() sends a fixed enrolment. Tests alternate the two and tell from the word, the
 * request count or the cache entry whether the settings were kept, dropped or fetched again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/Ebill/EBillInteractorImpl.hpp"
#include "tests/Rizirara/support/BillingFixture.hpp"

namespace rizirara::testing {
namespace e_bill_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

class EBillTest : public BillingFixture {
protected:
    std::string readURL(const std::string& account = kAccount) const {
        return gateway("/api/digital/accounts/" + account + "/v2/e-bill");
    }
    std::string changeURL() const { return gateway("/api/digital/accounts/100000001/e-bill"); }
    // Only the delivery type varies, so it serves as the mark that tells which scripted answer a
    // read returned.
    static std::string settings(const std::string& kind) {
        return json{{"billDeliveryType", kind},
                    {"billLanguage", "ENGLISH"},
                    {"billFormatType", "CONSUMER"},
                    {"summaryPaperBillPrice", 0},
                    {"detailedPaperBillPrice", 2}}
            .dump();
    }
    static std::shared_ptr<EBillRequestEntity> enrolment() {
        return std::make_shared<EBillRequestEntity>("CONSUMER", true, true, false, std::string("alex@example.com"),
                                                    std::nullopt, std::nullopt, std::nullopt);
    }
    // Gives the delivery type, or "parser" when the answer could not be decoded and "failed" for
    // any other error. It runs the loop to the end and expects exactly one callback, whether the
    // settings came from the cache or the gateway.
    std::string kind() {
        auto outcome = std::make_shared<Outcome<std::shared_ptr<EBillEntity>>>();
        EBillInteractorImpl().getEbill(succeedInto(outcome), failInto(outcome), countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        if (!outcome->value) return outcome->category() == ErrorConstants::error_PARSER ? "parser" : "failed";
        return std::string(veltro::rawValue((*outcome->value)->billDeliveryType));
    }
    // The block may be null, in which case the change is sent without showing progress.
    std::shared_ptr<Outcome<>> change(ShowStatusBlock block) {
        auto outcome = std::make_shared<Outcome<>>();
        EBillInteractorImpl().putEbill(enrolment(), doneInto(outcome), failInto(outcome), std::move(block));
        loop->runUntilIdle();
        return outcome;
    }
};

TEST_F(EBillTest, ASuccessfulChangeMakesTheNextReadAskTheGateway) {
    // The answers are given out in order: "Paper" to the first request and "eBill" to the second.
    // Reading "Paper" twice with one status block call therefore means the second read came from
    // the cache.
    fake->script(readURL(), {Answer::respond(200, settings("Paper")), Answer::respond(200, settings("eBill"))});
    fake->script(changeURL(), Answer::respond(200, ""), "PUT");
    EXPECT_EQ(kind(), "Paper");
    EXPECT_EQ(kind(), "Paper");
    EXPECT_EQ(statusBlockCalls, 1);

    auto changed = change(countingStatusBlock());
    EXPECT_TRUE(changed->value);  // an empty answer is a success
    const auto put = requestsTo(changeURL()).at(0);
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(bodyOf(put)["emailId"], "alex@example.com");
    EXPECT_EQ(kind(), "eBill");
    // Three of the reads above made two requests, one before the change and one after it.
    EXPECT_EQ(requestsTo(readURL()).size(), 2u);
    EXPECT_EQ(requestsTo(readURL())[0].method, "GET");
    EXPECT_FALSE(requestsTo(readURL())[0].body);
}

// The Billing page of the device session, after a sign-out, reads the same
// account: an enrolment made signed in leaves no settings of that account
// cached under either session kind.
TEST_F(EBillTest, AChangeMadeSignedInDropsTheSettingsTheDeviceSessionKept) {
    fake->script(readURL(), Answer::respond(200, settings("Paper")));
    fake->script(changeURL(), Answer::respond(200, ""), "PUT");
    EXPECT_EQ(kind(), "Paper");
    // Settings are read once under each session kind, so there are entries of both kinds for the
    // change to drop.
    signIn();
    EXPECT_EQ(kind(), "Paper");
    EXPECT_TRUE(change(countingStatusBlock())->value);
    // Expired entries are included in the lookup, so an entry that had merely run out, and not
    // been removed, would still be found.
    EXPECT_FALSE(GatewayCache::loadIncludingExpired(CacheNames::eBill, kAccount, "LOGIN"));
    EXPECT_FALSE(GatewayCache::loadIncludingExpired(CacheNames::eBill, kAccount, "MAG"));
}

TEST_F(EBillTest, AFailedChangeKeepsTheSettingsAndOtherAccountsAreUntouched) {
    fake->script(readURL(), Answer::respond(200, settings("Paper")));
    fake->script(readURL(kOtherAccount), Answer::respond(200, settings("Email")));
    EXPECT_EQ(kind(), "Paper");
    // Both accounts have to be cached before the change, or the last check could not show that the
    // other account's entry survived it.
    useAccount(kOtherAccount);
    EXPECT_EQ(kind(), "Email");
    useAccount(kAccount);

    fake->script(changeURL(), Answer::respond(500, R"({"errors":[{"code":"EB-1","message":"No"}]})"), "PUT");
    // The code comes from the gateway's error body, so the refusal reaches the caller unchanged.
    EXPECT_EQ(change(nullptr)->code(), "EB-1");
    EXPECT_EQ(kind(), "Paper");

    fake->script(changeURL(), Answer::respond(200), "PUT");
    EXPECT_TRUE(change(nullptr)->value);
    EXPECT_FALSE(GatewayCache::load(CacheNames::eBill, kAccount));
    EXPECT_TRUE(GatewayCache::load(CacheNames::eBill, kOtherAccount));
}

TEST_F(EBillTest, AnUndecodableAnswerIsKeptButNeverServed) {
    // "Postcard" does not decode as a delivery type, but "Fax" does. The first body is stored all
    // the same, yet the next read treats it as a miss and asks again; the third read is served
    // "Fax" from the cache, which makes two requests in all.
    fake->script(readURL(), {Answer::respond(200, settings("Postcard")), Answer::respond(200, settings("Fax"))});
    EXPECT_EQ(kind(), "parser");
    EXPECT_TRUE(GatewayCache::load(CacheNames::eBill, kAccount));
    EXPECT_EQ(kind(), "Fax");
    EXPECT_EQ(kind(), "Fax");
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(EBillTest, WorkThatIsNeverRunSendsNothingAndAnswersNothing) {
    // This block drops the work it is handed. The request is part of that work, so neither
    // callback fires and nothing is sent.
    auto outcome = change([](std::function<void()>) {});
    EXPECT_EQ(outcome->calls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace e_bill_repository_impl_tests
} // namespace rizirara::testing
