/*
 * Checks the stores that answer from JSON documents shipped with the program instead of from the
 * gateway: what they deliver, how long they wait and what they refuse. The tests move the loop's
 * clock by hand, so the delay costs no real time and the moment of an answer can be checked to the
 * second. Documents are served only in QA mode, a setting on the shared VeltroCommon object that
 * SetUp turns on and one test turns off. Whatever is not served must still reach the failure
 * callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/SystemLog.hpp"
#include "Rizirara/Data/BillingSummary/DataStore/BillingSummaryDataStoreLocal.hpp"
#include "Rizirara/Data/Payment/DataStore/PastPaymentsDataStoreLocal.hpp"
#include "Rizirara/Data/Payment/DataStore/paymPaymentMethodDataStoreLocalent.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntityList.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/support/TestPaths.hpp"

namespace rizirara::testing {
namespace data_store_local_tests {

using veltro::ConnectionErrorResponse;
using veltro::ConnectionResponse;
using veltro::ErrorConstants;

// One answer of a local store: the body or the failure's category.
struct LocalAnswer {
    // Counts success and failure together, so a store that called both, or one of them twice,
    // shows up as 2.
    int calls = 0;
    std::optional<std::string> body;
    std::optional<ErrorConstants> category;
};

class DataStoreLocalTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        // Set before each test, so a test that switches it off does not starve the next one of
        // documents.
        veltro::VeltroCommon::shared()->setIsQAMode(true);
    }
    // Starts the call, proves that nothing is answered while time stands still, then lets the
    // delay pass and returns what came. A wait shorter than the store's delay would return an
    // answer with calls still 0.
    template <typename Call>
    std::shared_ptr<LocalAnswer> answer(Call call, double wait = DataStoreLocal::DEFAULT_DELAY) {
        auto answered = std::make_shared<LocalAnswer>();
        call([answered](std::shared_ptr<ConnectionResponse> response) {
                 ++answered->calls;
                 answered->body = response->data;
             },
             [answered](std::shared_ptr<ConnectionErrorResponse> error) {
                 ++answered->calls;
                 answered->category = error->errorConstants;
             });
        // Runs what is already due without moving the clock; a store that answered at once would
        // be caught by the check below.
        loop->runUntilIdle();
        EXPECT_EQ(answered->calls, 0) << "answered before the delay";
        loop->advance(wait);
        loop->runUntilIdle();
        return answered;
    }
};

TEST_F(DataStoreLocalTest, TheShippedResourcesAnswerAfterTheDelayAndDecode) {
    // The store is a temporary destroyed before the clock moves, so the delayed answer must not
    // lean on the store object. The same holds for the two calls that follow.
    auto status = answer([](auto s, auto f) { BillingSummaryDataStoreLocal().getBillingSummary("any", s, f); });
    ASSERT_TRUE(status->body);
    EXPECT_TRUE(veltro::BaseEntity::parse<FinancialStatus>(*status->body));

    auto methods = answer([](auto s, auto f) { paymPaymentMethodDataStoreLocalent().getPaymentMethods("any", s, f); });
    ASSERT_TRUE(methods->body);
    // The 2 is the number of methods in the shipped document; editing that resource means editing
    // this line.
    EXPECT_EQ(veltro::BaseEntity::parse<PaymentMethodEntityList>(*methods->body)->paymentMethods.size(), 2u);

    auto history = answer([](auto s, auto f) { PastPaymentsDataStoreLocal().getPastPayments("any", s, f); });
    ASSERT_TRUE(history->body);
    // Checks only that the list can be read, not how many payments it holds.
    EXPECT_TRUE(veltro::BaseEntity::parse<std::vector<std::shared_ptr<PastPaymentEntity>>>(*history->body));
}

// Changing, deleting, submitting and validating have no local document behind them. They must
// still fail exactly once, or a screen waiting for the answer would wait for good.
TEST_F(DataStoreLocalTest, EveryCallIsAnsweredAlsoWhereNothingIsServedLocally) {
    paymPaymentMethodDataStoreLocalent store;
    // Wrapping the calls in one function type lets methods with different parameters run through
    // the same loop. They hold the store by reference, which is why it is declared outside.
    for (auto& call : std::vector<std::function<void(PaymentMethodDataStore::Success, PaymentMethodDataStore::Failure)>>{
             [&](auto s, auto f) { store.updatePaymentMethod("PM-1", "1", "{}", s, f); },
             [&](auto s, auto f) { store.deletePaymentMethod("PM-1", "1", "{}", s, f); },
             [&](auto s, auto f) { store.submitPaymentMethod("1", "{}", s, f); },
             [&](auto s, auto f) { store.validatePaymentMethod("{}", s, f); },
         }) {
        // Collected by hand and not through answer(), which insists on silence before the delay;
        // here a failure may come at once or later.
        auto answered = std::make_shared<LocalAnswer>();
        // A success is counted but leaves the category empty, so it would pass the count and fail
        // the category check.
        call([answered](auto) { ++answered->calls; },
             [answered](std::shared_ptr<ConnectionErrorResponse> error) {
                 ++answered->calls;
                 answered->category = error->errorConstants;
             });
        loop->advance(DataStoreLocal::DEFAULT_DELAY);
        loop->runUntilIdle();
        EXPECT_EQ(answered->calls, 1);
        EXPECT_EQ(answered->category, ErrorConstants::error_INTERNAL);
    }
}

TEST_F(DataStoreLocalTest, AMissingResourceOrAReleaseBuildGetsNoDocument) {
    std::vector<std::string> systemLog;
    // The sink writes into a local vector by reference, so it has to be taken out again before the
    // test ends.
    platform::SystemLog::setSink([&systemLog](std::string_view entry) { systemLog.emplace_back(entry); });
    // Compared with whole log entries, so the text must match the logged one to the letter,
    // spelling included.
    const std::string misuse = "Dont use local data for main target";
    DataStoreLocal store;
    auto missing = answer([&](auto s, auto f) { store.getLocalContent("noSuchResource", s, f); });
    EXPECT_EQ(missing->category, ErrorConstants::error_INTERNAL);
    // Tells whether a document of that name exists without waiting for the loop, in contrast to
    // getLocalContent.
    EXPECT_FALSE(store.postData("noSuchResource"));
    EXPECT_TRUE(store.postData("financialStatus"));

    veltro::VeltroCommon::shared()->setIsQAMode(false);
    auto releaseMissing = answer([&](auto s, auto f) { store.getLocalContent("noSuchResource", s, f); });
    EXPECT_EQ(releaseMissing->category, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(std::count(systemLog.begin(), systemLog.end(), misuse), 0) << "a missing document is no misuse";

    // A document that is there, asked for outside QA mode: not served, and the
    // misuse is told in the system log (the debug log is silent outside QA).
    auto production = answer([&](auto s, auto f) { store.getLocalContent("financialStatus", s, f); });
    EXPECT_EQ(production->category, ErrorConstants::error_INTERNAL);
    EXPECT_FALSE(production->body);
    // Of the three getLocalContent calls only this one is misuse: the first two named a document
    // that does not exist, once in QA mode and once outside it.
    EXPECT_EQ(std::count(systemLog.begin(), systemLog.end(), misuse), 1);
    platform::SystemLog::setSink(nullptr);
}

TEST_F(DataStoreLocalTest, ALocalAnswerLooksLikeTheServersAndAnswersInCallOrder) {
    // Read straight from the source tree, in binary so that no line ending is changed, because the
    // answer is compared with it byte for byte.
    const auto file = std::filesystem::path(VELTRO_SOURCE_ROOT) / "Rizirara/Resources/financialStatus.json";
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(shipped.empty());

    DataStoreLocal store;
    std::vector<std::string> order;
    std::shared_ptr<ConnectionResponse> first;
    std::shared_ptr<ConnectionErrorResponse> pdf;
    store.getLocalContent(
        "financialStatus",
        [&](std::shared_ptr<ConnectionResponse> response) {
            order.emplace_back("financialStatus");
            first = response;
        },
        [&](auto) { order.emplace_back("financialStatus failed"); });
    // With a delay of two seconds, the first call is made at 0 and due at 2, and the PDF call is
    // made at 1 and due at 3. The steps stop at 1, 2 and 3, so one answer is expected at 2 and
    // both at 3.
    loop->advance(1);
    loop->runUntilIdle();
    // Only a ".json" document of that name exists: no PDF stands in for it.
    store.getLocalPDFContent(
        "financialStatus", [&](auto) { order.emplace_back("pdf"); },
        [&](std::shared_ptr<ConnectionErrorResponse> error) {
            order.emplace_back("pdf failed");
            pdf = error;
        });
    loop->advance(1);
    loop->runUntilIdle();
    EXPECT_EQ(order, std::vector<std::string>{"financialStatus"}) << "each answers two seconds after its own call";
    loop->advance(1);
    loop->runUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"financialStatus", "pdf failed"}));

    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->data, shipped);
    // An empty object and not null, so code that looks up a header works on a local answer too.
    EXPECT_EQ(first->headers, nlohmann::json::object());
    // A local answer carries a filled-in GET request although nothing was sent, so readers of
    // response->request need no special case.
    ASSERT_TRUE(first->request);
    EXPECT_EQ(first->request->requestURL, "http://127.0.0.1");
    EXPECT_EQ(first->request->httpMethod, veltro::HttpMethod::GET);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->errorConstants, ErrorConstants::error_INTERNAL);
    // A document that is not found has no response behind it; only the category tells what
    // happened.
    EXPECT_FALSE(pdf->connectionResponse);
}

} // namespace data_store_local_tests
} // namespace rizirara::testing
