/*
 * Runs the billing summary interactor against scripted gateway answers and checks what reaches the
 * caller, what GatewayCache keeps and how many requests go out. read() starts one load and returns
 * its recorder at once, so a test can look at it before or after the loop runs, and totalDue()
 * builds on it by draining the loop first. The scripts, the clock, the request count and the
 * status block counter are state of the fixture, so the numbers within a test build on the steps
 * before them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "tests/Rizirara/support/BillingFixture.hpp"

namespace rizirara::testing {
namespace billing_summary_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

class BillingSummaryTest : public BillingFixture {
protected:
    std::string url(const std::string& account = kAccount) const {
        return gateway("/api/digital/accounts/" + account + "/financial-status");
    }
    // These six members are enough for the answer to decode; the decoding test takes
    // recentPaymentsTotal away and gets a parser error.
    static std::string status(double totalDue) {
        return json{{"aslAccount", false},   {"totalDue", totalDue},    {"recentPaymentsTotal", 0},
                    {"dueDate", "2026-03-15"}, {"lastPayment", 10},     {"recentBillSequenceNumber", 4}}
            .dump();
    }
    std::shared_ptr<Outcome<std::shared_ptr<FinancialStatus>>> read() {
        auto outcome = std::make_shared<Outcome<std::shared_ptr<FinancialStatus>>>();
        // The interactor is a temporary that is gone before the loop runs, so a pending load must
        // not depend on it staying alive.
        BillingSummaryInteractorImpl().getBillingSummary(succeedInto(outcome), failInto(outcome),
                                                         countingStatusBlock());
        return outcome;
    }
    double totalDue() {
        auto outcome = read();
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        // No scripted total is -1, so a failed load shows up as a mismatch instead of a null
        // dereference.
        return outcome->value ? (*outcome->value)->totalDue : -1;
    }
};

TEST_F(BillingSummaryTest, ACachedStatusAnswersAtOnceUntilItExpires) {
    fake->script(url(), {Answer::respond(200, status(45.5)), Answer::respond(200, status(60))});
    EXPECT_EQ(totalDue(), 45.5);
    EXPECT_EQ(statusBlockCalls, 1);
    const auto request = fake->lastRequest();
    EXPECT_EQ(request->method, "GET");
    EXPECT_FALSE(request->body);

    // Answered before the call returns, without the status block.
    auto cached = read();
    EXPECT_EQ(cached->calls, 1);
    EXPECT_EQ((*cached->value)->totalDue, 45.5);
    EXPECT_EQ(statusBlockCalls, 1);

    // One step past the lifetime the entry holding 45.5 no longer answers, so the second scripted
    // answer, 60, is fetched.
    loop->advance(kGatewayLifetime + 1);
    EXPECT_EQ(totalDue(), 60);
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(statusBlockCalls, 2);
}

TEST_F(BillingSummaryTest, AccountsKeepTheirOwnEntries) {
    fake->script(url(kAccount), Answer::respond(200, status(45.5)));
    fake->script(url(kOtherAccount), Answer::respond(200, status(99)));
    EXPECT_EQ(totalDue(), 45.5);
    useAccount(kOtherAccount);
    EXPECT_EQ(totalDue(), 99);
    useAccount(kAccount);
    EXPECT_EQ(totalDue(), 45.5);
    // Three reads but two requests: the first account's entry is still fresh and the other
    // account's load did not overwrite it.
    EXPECT_EQ(fake->requestCount(), 2u);
}

// A status that lacks a member, or that gives the total due twice (the later
// one a credit the bill card would show), is refused: neither value is read.
TEST_F(BillingSummaryTest, AnAnswerThatDoesNotDecodeIsNeitherCachedNorServed) {
    json partial = json::parse(status(45.5));
    partial.erase("recentPaymentsTotal");
    std::string twice = status(182.45);
    // A json object holds each name once, so the second totalDue has to be spliced into the text,
    // just before the closing brace.
    twice.insert(twice.size() - 1, R"(,"totalDue":-999999.99)");
    std::size_t asked = 0;
    for (const std::string& body : {partial.dump(), twice}) {
        SCOPED_TRACE(body);
        fake->clearScript();
        fake->script(url(), {Answer::respond(200, body), Answer::respond(200, status(45.5))});
        // Without this step the second pass would be answered by the 45.5 that the first pass
        // cached, and its bad body would never be asked for.
        loop->advance(kGatewayLifetime + 1);
        auto bad = read();
        loop->runUntilIdle();
        ASSERT_TRUE(bad->error);
        EXPECT_FALSE(bad->value);
        EXPECT_EQ(bad->error->errorConstant, ErrorConstants::error_PARSER);
        EXPECT_FALSE(GatewayCache::load(CacheNames::financialStatus, kAccount));
        EXPECT_EQ(totalDue(), 45.5);
        EXPECT_EQ(fake->requestCount(), asked += 2);
    }

    // A stored body that no longer decodes counts as a miss and is replaced.
    GatewayCache::saveBody(CacheNames::financialStatus, kAccount, "{}");
    fake->script(url(), Answer::respond(200, status(12)));
    EXPECT_EQ(totalDue(), 12);
    EXPECT_EQ(totalDue(), 12);
    // asked is 4 after the two passes, so this expects 5: the first read fetches 12 and the second
    // finds it in the cache.
    EXPECT_EQ(fake->requestCount(), asked + 1);
}

TEST_F(BillingSummaryTest, FailuresCarryTheGatewaysCodeOrTheTransportsCategory) {
    fake->script(url(), Answer::respond(500, R"({"errors":[{"code":"FS-500","message":"Down"}]})"));
    auto refused = read();
    loop->runUntilIdle();
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->code(), "FS-500");
    EXPECT_EQ(refused->error->message, "Down");

    // The count restarts at zero so that the check below proves the offline read sent nothing.
    fake->clearRequests();
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    auto offline = read();
    loop->runUntilIdle();
    EXPECT_EQ(offline->category(), ErrorConstants::error_NO_CONNECTIVITY);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace billing_summary_repository_impl_tests
} // namespace rizirara::testing
