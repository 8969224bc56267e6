/*
 * Runs the four eligibility and termination reads of SalesInfoInteractorImpl against a scripted
 * gateway and checks the URL, the version header, the cache entry and the errors. The current
 * account and line, switched with useAccountAndLine, feed both the path and the cache key. Keys
 * differ by read: the account alone for upgrades, account and line for contract termination,
 * account plus the three query values for trade-in. The helpers use a new interactor for a call,
 * so repeated reads show what the cache keeps rather than what an object remembers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoInteractorImpl.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"
#include "tests/Rizirara/support/CurrentLine.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace sales_info_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

constexpr const char* kLookup = "/api/digital/lookup/accounts/";

// Describes one account with one eligible line. A failure code is added beside a status that still
// says UPGRADE_ELIGIBLE, so a read that fails on this answer does so because of the code. The ban
// stays 100000001 unless the caller overwrites it.
json upgradeAnswer(const std::string& failureCode = "") {
    json eligibility = {{"eligibilityDetermined", true},
                        {"upgradeEligibilityDetails", {{"upgradeEligiblityStatus", "UPGRADE_ELIGIBLE"}}}};
    if (!failureCode.empty()) eligibility["eligibilityDeterminationFailureCode"] = failureCode;
    // A braced list in which every element is a pair starting with a string becomes a JSON object,
    // so the list of lines needs an explicit json::array to be sure of its type.
    return {{"ban", "100000001"},
            {"totalSubscriberCount", 1},
            {"subscriberUpgradeInfo",
             json::array({{{"subscriptionInfo",
                            {{"subscriberId", "SUB-1"},
                             {"ptn", "5555550100"},
                             {"subscriberDisplayName", "Alex"},
                             {"itemId", "ITEM-1"},
                             {"itemModelName", "Testphone 12"}}},
                           {"upgradeEligiblityInfo", eligibility}}})}};
}

const char* kTermination = R"({"contractSubscriptionTerminationInfo":[{"subscriptionInfo":{"itemId":"I","currentDeviceESN":"E"},
    "contractTerminationInfo":{"contractTerminationStatus":"NO_NEED_TO_TERMINATE","contractTerminationOptions":[]}}]})";

class SalesInfoTest : public CartTest {
protected:
    // Takes the rest of the path as it should appear on the wire: a caller has to write escapes
    // such as %2F itself.
    std::string lookup(const std::string& rest) const { return gateway(std::string(kLookup) + rest); }

    Result<std::shared_ptr<UpgradeEligibilityInfoEntity>> upgrade() {
        return run<std::shared_ptr<UpgradeEligibilityInfoEntity>>([this](auto success, auto failure) {
            SalesInfoInteractorImpl().getUpgradeEligibilityInfo(success, failure, countingStatusBlock());
        });
    }
    Result<std::shared_ptr<ContractTerminationInfoEntity>> termination() {
        return run<std::shared_ptr<ContractTerminationInfoEntity>>([this](auto success, auto failure) {
            SalesInfoInteractorImpl().getContractTerminationInfo(success, failure, countingStatusBlock());
        });
    }
    Result<std::shared_ptr<AddLineEligibilityInfoEntity>> addLine() {
        return run<std::shared_ptr<AddLineEligibilityInfoEntity>>([this](auto success, auto failure) {
            SalesInfoInteractorImpl().getAddLineEligibilityInfo(success, failure, countingStatusBlock());
        });
    }
    Result<std::shared_ptr<TradeInEligibilityInfoEntity>> tradeIn(const std::string& promo, const std::string& esn,
                                                                   const std::string& product) {
        return run<std::shared_ptr<TradeInEligibilityInfoEntity>>([&](auto success, auto failure) {
            SalesInfoInteractorImpl().getTradeInEligibilityInfo(promo, esn, product, success, failure,
                                                                countingStatusBlock());
        });
    }
};

TEST_F(SalesInfoTest, UpgradeEligibilityIsCachedPerAccountForTheSalesLifetime) {
    fake->script(lookup("100000001/upgrade-eligibility-info"), Answer::respond(200, upgradeAnswer().dump()));
    auto first = upgrade();
    ASSERT_TRUE(first.value);
    EXPECT_EQ(first.value->subscriberUpgradeInfo[0].subscriptionInfo.subscriberId, "SUB-1");
    EXPECT_FALSE(SentRequests::header(*fake->lastRequest(), "version"));
    // Answered from the cache: neither the request count nor the status block count moves past 1.
    EXPECT_TRUE(upgrade().value);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);

    // Another account has answers of its own.
    useAccountAndLine("100000002", "SUB-2");
    fake->script(lookup("100000002/upgrade-eligibility-info"), Answer::respond(200, upgradeAnswer().dump()));
    upgrade();
    EXPECT_EQ(fake->requestCount(), 2u);

    useAccountAndLine(kAccount, kLine);
    // Back on the first account, whose entry would still answer without this step. After 301
    // seconds it has expired, so a third request goes out.
    loop->advance(301);
    upgrade();
    EXPECT_EQ(fake->requestCount(), 3u);
}

// An interactor kept across a change of account asks about the account of the
// call: the one it was made under would be answered with that account's kept
// lines.
TEST_F(SalesInfoTest, AKeptInteractorAsksAboutTheAccountOfTheCall) {
    // One object serves both calls here, which is why the upgrade() helper, with its new
    // interactor per call, is not used.
    SalesInfoInteractorImpl kept;
    fake->script(lookup("100000001/upgrade-eligibility-info"), Answer::respond(200, upgradeAnswer().dump()));
    ASSERT_TRUE(run<std::shared_ptr<UpgradeEligibilityInfoEntity>>([&](auto success, auto failure) {
                    kept.getUpgradeEligibilityInfo(success, failure, countingStatusBlock());
                }).value);

    useAccountAndLine("100000002", "SUB-2");
    auto other = upgradeAnswer();
    // Sets the two answers apart, so the ban read below shows which account's lines came back, not
    // just that a second request was made.
    other["ban"] = "100000002";
    fake->script(lookup("100000002/upgrade-eligibility-info"), Answer::respond(200, other.dump()));
    auto read = run<std::shared_ptr<UpgradeEligibilityInfoEntity>>(
        [&](auto success, auto failure) { kept.getUpgradeEligibilityInfo(success, failure, countingStatusBlock()); });
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->ban, "100000002");
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(SalesInfoTest, ABackEndFailureOnALineIsKeptAndReportedByEveryRead) {
    fake->script(lookup("100000001/upgrade-eligibility-info"), Answer::respond(200, upgradeAnswer("EAI_ERROR").dump()));
    auto failed = upgrade();
    ASSERT_TRUE(failed.error);
    // The failure has to arrive as a single callback, not as a success followed by an error.
    EXPECT_EQ(failed.calls, 1);
    EXPECT_EQ(failed.error->errorConstant, ErrorConstants::error_EXTERNAL);
    // The gateway answered 200, yet the error carries 999: it comes from the content of the
    // answer, not from the transport.
    EXPECT_EQ(failed.error->statusCode, 999);
    EXPECT_TRUE(cached(CacheNames::upgradeEligibilityInfo, kAccount));

    // The kept answer is judged again on reading. The same error comes back with no second request
    // and no status block, and the line goes on failing for as long as the entry lives.
    auto again = upgrade();
    EXPECT_EQ(again.error->errorConstant, ErrorConstants::error_EXTERNAL);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);
}

TEST_F(SalesInfoTest, UndecodableAnswersFailWithTheParserErrorAndOnlyTwoReadsLogIt) {
    captureDebugLog();
    fake->script(lookup("100000001/addline-eligibility-info"), Answer::respond(200, "{}"));
    auto addLineResult = addLine();
    EXPECT_EQ(addLineResult.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(addLineResult.error->statusCode, 999);
    EXPECT_FALSE(SentRequests::header(*fake->lastRequest(), "version"));
    EXPECT_FALSE(cached(CacheNames::addLineEligibilityInfo, kAccount));
    // This has to be checked before the upgrade read below. The log accumulates, and that read
    // writes the very text that must be absent here.
    EXPECT_EQ(joinedLog().find("Could not create entity"), std::string::npos);

    fake->script(lookup("100000001/upgrade-eligibility-info"), Answer::respond(200, "{}"));
    EXPECT_EQ(upgrade().error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    // The log entry also names the read that failed, in this exact spelling.
    EXPECT_NE(joinedLog().find("getUpgradeEligibilityInfo(success:failure:showStatusBlock:)"), std::string::npos);
    EXPECT_FALSE(cached(CacheNames::upgradeEligibilityInfo, kAccount));

    // An empty list of lines describes nothing.
    fake->script(lookup("100000001/subscriptions/SUB-1/contract-termination-info"),
                 Answer::respond(200, R"({"contractSubscriptionTerminationInfo":[]})"));
    EXPECT_EQ(termination().error->errorConstant, ErrorConstants::error_PARSER);
}

TEST_F(SalesInfoTest, ContractTerminationAsksForVersionTwoForTheCurrentLine) {
    const std::string path = "100000001/subscriptions/SUB-1/contract-termination-info";
    fake->script(lookup(path), Answer::respond(200, kTermination));
    auto read = termination();
    ASSERT_TRUE(read.value);
    EXPECT_EQ(SentRequests::header(*fake->lastRequest(), "version"), "v2");
    // The key here is "100000001|SUB-1": two lines of one account keep separate answers.
    EXPECT_TRUE(cached(CacheNames::contractTerminationInfo, std::string(kAccount) + "|" + kLine));

    // A gateway error leaves the stored answer alone.
    useAccountAndLine(kAccount, "SUB/9");
    // The slash in the line id must be sent as %2F; left as it is, it would split the id into two
    // path segments.
    fake->script(lookup("100000001/subscriptions/SUB%2F9/contract-termination-info"),
                 Answer::respond(500, R"({"error":{"errors":[{"code":"E500","message":"down"}]}})"));
    auto failed = termination();
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, "E500");
    EXPECT_EQ(failed.error->message, "down");
    EXPECT_TRUE(cached(CacheNames::contractTerminationInfo, std::string(kAccount) + "|" + kLine));

    // A stored answer that no longer decodes is a miss, replaced by the next answer.
    useAccountAndLine(kAccount, kLine);
    // Overwrites the entry of SUB-1 in place, so the next read finds something under its key but
    // cannot use it.
    cache(CacheNames::contractTerminationInfo, std::string(kAccount) + "|" + kLine, "not json");
    EXPECT_TRUE(termination().value);
    // The three requests are the first read, the failed one for SUB/9 and this one, which the
    // script from the start of the test answers again. The read after it adds none, so the broken
    // entry has been replaced.
    EXPECT_EQ(fake->requestCount(), 3u);
    EXPECT_TRUE(termination().value);
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(SalesInfoTest, TradeInValuesAreEncodedInTheQueryAndKeptApartInTheKey) {
    const std::string prefix = lookup("100000001/device/tradein-eligibility-info");
    // A prefix is scripted because the query differs from call to call; the exact URL is checked
    // afterwards.
    fake->scriptPrefix(prefix, Answer::respond(200, R"({"eligibility":true,"appleLocked":false})"));
    ASSERT_TRUE(tradeIn("P1", "E1", "X1").value);
    EXPECT_EQ(fake->lastRequest()->url, prefix + "?promoCode=P1&tradeInESN=E1&tradeInProductId=X1");
    EXPECT_FALSE(SentRequests::header(*fake->lastRequest(), "version")) << "only the contract termination asks for v2";
    EXPECT_TRUE(cached(CacheNames::tradeInEligibilityInfo, "100000001|P1|E1|X1"));

    // Values that would run together are separate questions.
    tradeIn("P", "1E1", "X1");
    EXPECT_EQ(fake->requestCount(), 2u);
    tradeIn("P1", "E1", "X1");
    EXPECT_EQ(fake->requestCount(), 2u);

    // Unescaped, the code would end at A and B=C would read as a parameter of its own. Blank
    // values keep their parameter names in the query.
    tradeIn("A&B=C", "", "");
    EXPECT_EQ(fake->lastRequest()->url, prefix + "?promoCode=A%26B%3DC&tradeInESN=&tradeInProductId=");
}

TEST_F(SalesInfoTest, WorkThatNeverRunsSendsNothingAndCallsNothing) {
    int calls = 0;
    // This status block drops the work it is given, and both callbacks raise the same counter, so
    // a success and a failure would each show up.
    SalesInfoInteractorImpl().getAddLineEligibilityInfo([&](auto) { ++calls; }, [&](auto) { ++calls; },
                                                        [](std::function<void()>) {});
    // Lets anything that was queued run first; otherwise zero calls might just mean that the work
    // had not had its turn.
    loop->runUntilIdle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace sales_info_repository_impl_tests
} // namespace rizirara::testing
