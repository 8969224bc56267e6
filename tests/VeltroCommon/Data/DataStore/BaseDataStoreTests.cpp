#include <gtest/gtest.h>

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "tests/support/TransportTestFixture.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace veltro {
namespace base_data_store_tests {

using transporttest::Answer;
using BaseDataStoreTest = transporttest::TransportTest;

TEST_F(BaseDataStoreTest, HandsTheRecordsOnUnchanged) {
    fake->script("https://api.example.com/api/digital/ok", Answer::respond(200, R"({"a":1})"));
    fake->script("https://api.example.com/api/digital/denied", Answer::respond(401, "no"));
    SessionRepository::sharedInstance()->setMAGSession(OAuthEntity("mag-token", platform::TimePoint{}));
    BaseDataStore store;

    auto okRequest = ConnectionRequest::make("https://api.example.com/api/digital/ok", HttpMethod::GET);
    std::shared_ptr<ConnectionResponse> success;
    int calls = 0;
    store.sendDataStoreRequest(
        okRequest, [&](std::shared_ptr<ConnectionResponse> r) { ++calls; success = r; },
        [&](std::shared_ptr<ConnectionErrorResponse>) { ++calls; });

    auto deniedRequest = ConnectionRequest::make("https://api.example.com/api/digital/denied", HttpMethod::GET);
    std::shared_ptr<ConnectionErrorResponse> failure;
    store.sendDataStoreRequest(
        deniedRequest, [&](std::shared_ptr<ConnectionResponse>) { ++calls; },
        [&](std::shared_ptr<ConnectionErrorResponse> r) { ++calls; failure = r; });

    loop->runUntilIdle();
    EXPECT_EQ(calls, 2);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->request, okRequest);
    EXPECT_EQ(success->status, 200);
    EXPECT_EQ(success->data, R"({"a":1})");
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->request, deniedRequest);
    EXPECT_EQ(failure->errorConstants, ErrorConstants::error_AUTH_FAIL);
    ASSERT_NE(failure->connectionResponse, nullptr);
    EXPECT_EQ(failure->connectionResponse->status, 401);
    EXPECT_EQ(failure->connectionResponse->data, "no");

    // Sent through the gateway manager: its header set is on the wire.
    ASSERT_EQ(fake->requestCount(), 2u);
    for (const auto& sent : fake->requests()) {
        EXPECT_EQ(platform::headerValue(sent.headers, "access_token"), "mag-token");
        EXPECT_EQ(platform::headerValue(sent.headers, "ApplicationId"), "DEVU");
    }
}

} // namespace base_data_store_tests
} // namespace veltro
