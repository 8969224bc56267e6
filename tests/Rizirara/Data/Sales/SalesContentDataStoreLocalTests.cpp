/*
 * Exercises the local sales content store both directly and under its repository: in QA mode a
 * call is answered from a document after two seconds of loop time, and otherwise it ends in an
 * internal error after the same kind of wait. call() starts an operation and returns a record that
 * fills in once the loop is advanced, so several calls can share one advance. FolderStore points
 * the store at a folder the test has filled, which makes absent documents possible. postData
 * stands apart, as it returns its result directly and needs no loop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStoreLocal.hpp"
#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentRepositoryImpl.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "tests/Rizirara/Data/Sales/SalesContentTest.hpp"

namespace rizirara::testing {
namespace sales_content_data_store_local_tests {

using veltro::ConnectionErrorResponse;
using veltro::ConnectionResponse;
using veltro::ErrorConstants;

// The local documents of a chosen folder.
class FolderStore : public SalesContentDataStoreLocal {
public:
    explicit FolderStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

protected:
    // The base class asks this method where its documents are, so the test decides which of them
    // exist.
    std::filesystem::path resourcesDirectory() const override { return folder_; }

private:
    std::filesystem::path folder_;
};

class LocalContentTest : public SalesContentTest {
protected:
    // The time stays at -1 until a callback fires, which keeps "not answered yet" distinct from an
    // answer at zero seconds.
    struct Answered {
        std::shared_ptr<ConnectionResponse> response;
        std::shared_ptr<ConnectionErrorResponse> error;
        double at = -1;
    };
    using Call = std::function<void(SalesContentDataStore&, SalesContentDataStore::Success, SalesContentDataStore::Failure)>;

    // Returns before the answer is there, so the record is shared with both callbacks and outlives
    // this method. Times are differences on the platform clock, which moves with the test loop,
    // and so they are exact enough to compare with the two-second delay.
    std::shared_ptr<Answered> call(SalesContentDataStore& store, const Call& operation) {
        auto answered = std::make_shared<Answered>();
        auto start = platform::Clock::current()->now();
        auto seconds = [start] {
            return std::chrono::duration<double>(platform::Clock::current()->now() - start).count();
        };
        operation(
            store, [answered, seconds](auto response) { answered->response = response; answered->at = seconds(); },
            [answered, seconds](auto error) { answered->error = error; answered->at = seconds(); });
        return answered;
    }
};

TEST_F(LocalContentTest, DocumentsAnswerTwoSecondsLaterInQABuilds) {
    veltro::VeltroCommon::shared()->setIsQAMode(true);
    SalesContentDataStoreLocal store;
    auto page = call(store, [](auto& s, auto ok, auto fail) { s.getSalesContent(ok, fail); });
    auto plans = call(store, [](auto& s, auto ok, auto fail) { s.getPlansContent({"anything"}, ok, fail); });
    auto none = call(store, [](auto& s, auto ok, auto fail) { s.getPlansContent({}, ok, fail); });
    // At 1.9 s nothing may have arrived; the next step brings the loop to 2.1 s, past the delay
    // for all three calls, as they were started at the same moment.
    loop->advance(1.9);
    EXPECT_EQ(page->at, -1);
    loop->advance(0.2);
    ASSERT_TRUE(page->response);
    EXPECT_GE(page->at, 2.0);
    EXPECT_EQ(page->response->status, 200);
    EXPECT_EQ(page->response->headers, nlohmann::json::object());
    // The answer has a request of its own attached, a GET to the loopback host, so code that reads
    // response->request finds one although nothing was sent.
    EXPECT_EQ(page->response->request->requestURL, "http://127.0.0.1");
    EXPECT_EQ(page->response->request->httpMethod, veltro::HttpMethod::GET);
    ASSERT_TRUE(plans->response && none->response);
    EXPECT_EQ(plans->response->data, none->response->data);  // whatever codes are asked for
}

TEST_F(LocalContentTest, EveryBundledDocumentDecodesThroughTheRepository) {
    veltro::VeltroCommon::shared()->setIsQAMode(true);
    auto repository = std::make_shared<SalesContentRepositoryImpl>(std::make_shared<SalesContentDataStoreLocal>());
    std::vector<std::string> failures;
    // The success callback writes to a local by reference, so the loop must be advanced past the
    // delay before this lambda returns; an answer arriving later would write to a variable that is
    // gone. Failures are collected by name outside, so the final check shows which documents were
    // refused.
    auto expectRecord = [&](const char* name, auto invoke) {
        bool decoded = false;
        invoke([&decoded](auto record) { decoded = static_cast<bool>(record); },
               [&failures, name](std::shared_ptr<ErrorEntity>) { failures.emplace_back(name); });
        loop->advance(2.1);
        EXPECT_TRUE(decoded) << name;
    };
    expectRecord("upgrade page", [&](auto ok, auto fail) { repository->getSalesContent(ok, fail, nullptr); });
    // The id "x" is arbitrary, since the local documents are served whatever is asked for.
    expectRecord("plans", [&](auto ok, auto fail) { repository->getPlansContent({"x"}, ok, fail, nullptr); });
    expectRecord("device details",
                 [&](auto ok, auto fail) { repository->getDeviceDetailContents("x", ok, fail, nullptr); });
    expectRecord("services", [&](auto ok, auto fail) { repository->getServiceContent({"x"}, ok, fail, nullptr); });
    expectRecord("trade-in", [&](auto ok, auto fail) { repository->getAALTradeInContent(ok, fail, nullptr); });
    expectRecord("shop", [&](auto ok, auto fail) { repository->getShopContent(ok, fail, nullptr); });
    expectRecord("protection", [&](auto ok, auto fail) { repository->getCarapexContent("x", ok, fail, nullptr); });
    EXPECT_TRUE(failures.empty());
}

TEST_F(LocalContentTest, EveryCallEndsInOneAnswerOutsideQAAndWithoutADocument) {
    const auto folder = platform::AppContainer::root() / "local-documents";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // text is on disk before the store looks for it.
    std::ofstream(folder / "aem_upgrade_components.json") << R"({"id":"p"})";
    FolderStore store(folder);

    veltro::VeltroCommon::shared()->setIsQAMode(true);
    // Of these four calls the first looks for a shop document the folder does not hold. All four
    // have to end in an internal error, and no sooner than a served document would arrive.
    std::vector<std::pair<const char*, std::shared_ptr<Answered>>> internal = {
        {"missing shop document", call(store, [](auto& s, auto ok, auto fail) { s.getShopContent(ok, fail); })},
        {"payment options", call(store, [](auto& s, auto ok, auto fail) { s.getDevicePaymentOptionsContent(ok, fail); })},
        {"shipping options", call(store, [](auto& s, auto ok, auto fail) { s.getDeviceShippingOptions(ok, fail); })},
        {"catalogue", call(store, [](auto& s, auto ok, auto fail) { s.getDevicesContent({}, {"a"}, ok, fail); })},
    };
    // Started before the advance as well, so the served document and the four errors are due in
    // the same stretch of loop time.
    auto served = call(store, [](auto& s, auto ok, auto fail) { s.getSalesContent(ok, fail); });
    loop->advance(2.1);
    for (const auto& [name, answered] : internal) {
        ASSERT_TRUE(answered->error) << name;
        EXPECT_FALSE(answered->response) << name;
        EXPECT_EQ(answered->error->errorConstants, ErrorConstants::error_INTERNAL) << name;
        EXPECT_GE(answered->at, 2.0) << name;
    }
    ASSERT_TRUE(served->response);
    EXPECT_EQ(served->response->data, R"({"id":"p"})");

    // Outside QA builds a present document is not served, and the program goes on.
    veltro::VeltroCommon::shared()->setIsQAMode(false);
    // The folder and its document are unchanged since the successful call, so the mode alone makes
    // the difference.
    auto refused = call(store, [](auto& s, auto ok, auto fail) { s.getSalesContent(ok, fail); });
    loop->advance(2.1);
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->errorConstants, ErrorConstants::error_INTERNAL);
}

TEST_F(LocalContentTest, PostDataReadsAtOnce) {
    SalesContentDataStoreLocal store;
    EXPECT_TRUE(store.postData("aem_upgrade_components"));
    // Capturing starts after the successful read, so the empty log at the end covers the two
    // refused names: a document that is not there is reported by the result and not by a message.
    captureDebugLog();
    EXPECT_FALSE(store.postData("no_such_document"));
    // A name with path parts is refused, even one that climbs out of the folder and names a
    // document in a neighbouring one.
    EXPECT_FALSE(store.postData("../Resources/plansContent"));
    EXPECT_TRUE(log.empty());
}

} // namespace sales_content_data_store_local_tests
} // namespace rizirara::testing
