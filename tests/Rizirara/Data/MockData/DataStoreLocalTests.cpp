#include <gtest/gtest.h>

#include <fstream>

#include "Rizirara/Data/MockData/DataStoreLocal.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace {

using veltro::ErrorConstants;

class LocalStore : public DataStoreLocal {
public:
    using DataStoreLocal::noLocalContent;
};

class DataStoreLocalTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        std::filesystem::create_directories(resources / "Rizirara");
        std::ofstream(resources / "Rizirara" / "financialStatus.json", std::ios::binary) << kDocument;
        veltro::VeltroCommon::shared()->setIsQAMode(true);
    }

    struct Answer {
        int order = 0;
        bool onMain = false;
        std::shared_ptr<veltro::ConnectionResponse> response;
        std::shared_ptr<veltro::ConnectionErrorResponse> error;
    };
    std::shared_ptr<Answer> ask(const std::string& name, bool pdf = false) {
        auto a = std::make_shared<Answer>();
        auto success = [this, a](std::shared_ptr<veltro::ConnectionResponse> r) {
            a->order = ++answered;
            a->onMain = platform::DispatchQueue::isMainThread();
            a->response = std::move(r);
        };
        auto failure = [this, a](std::shared_ptr<veltro::ConnectionErrorResponse> e) {
            a->order = ++answered;
            a->onMain = platform::DispatchQueue::isMainThread();
            a->error = std::move(e);
        };
        if (pdf) {
            LocalStore().getLocalPDFContent(name, success, failure);
        } else {
            LocalStore().getLocalContent(name, success, failure);
        }
        return a;
    }

    static constexpr const char* kDocument = "{\"balance\": 42.5}\n";
    int answered = 0;
};

TEST_F(DataStoreLocalTest, ADocumentIsAnsweredTwoSecondsLaterOnTheMainQueue) {
    auto found = ask("financialStatus");
    loop->advance(1.9);
    EXPECT_EQ(answered, 0);
    loop->advance(0.1);
    ASSERT_TRUE(found->response);
    EXPECT_TRUE(found->onMain);
    EXPECT_EQ(found->response->status, 200);
    EXPECT_EQ(found->response->data, kDocument);
    EXPECT_TRUE(found->response->headers.empty());
    ASSERT_TRUE(found->response->request);
    EXPECT_EQ(found->response->request->requestURL, "http://127.0.0.1");
    EXPECT_EQ(found->response->request->getHttpMethod(), "GET");
}

TEST_F(DataStoreLocalTest, EveryCallIsAnsweredInTheOrderItWasMade) {
    auto missing = ask("paymentMethods");
    loop->advance(0.5);
    auto pdf = ask("financialStatus", true);
    auto escaping = ask("../financialStatus");
    auto none = std::make_shared<std::shared_ptr<veltro::ConnectionErrorResponse>>();
    LocalStore().noLocalContent([none](auto e) { *none = std::move(e); });
    loop->advance(2);
    for (const auto& a : {missing, pdf, escaping}) {
        ASSERT_TRUE(a->error);
        EXPECT_EQ(a->error->errorConstants, ErrorConstants::error_INTERNAL);
    }
    EXPECT_EQ(missing->order, 1);
    EXPECT_EQ(pdf->order, 2);
    ASSERT_TRUE(*none);
    EXPECT_EQ((*none)->errorConstants, ErrorConstants::error_INTERNAL);
}

TEST_F(DataStoreLocalTest, OutsideQABuildsLocalDocumentsAreRefused) {
    veltro::VeltroCommon::shared()->setIsQAMode(false);
    auto refused = ask("financialStatus");
    loop->advance(2);
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->errorConstants, ErrorConstants::error_INTERNAL);
}

TEST_F(DataStoreLocalTest, PostDataReadsAtOnce) {
    captureDebugLog();
    EXPECT_EQ(LocalStore().postData("financialStatus"), kDocument);
    EXPECT_FALSE(LocalStore().postData("missing"));
    loop->runUntilIdle();
    EXPECT_EQ(joinedLog().find("DataStoreLocal Failed"), std::string::npos);
}

} // namespace
} // namespace rizirara::testing
