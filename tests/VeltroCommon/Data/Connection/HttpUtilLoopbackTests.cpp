#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/CurlTransport.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "tests/support/LoopbackServer.hpp"

namespace veltro {
namespace http_util_loopback_tests {

// The whole pipeline over the real transport to a server on the loopback interface.
class HttpUtilLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        platform::Reachability::setShared(std::make_shared<platform::FakeReachability>());
        platform::HttpTransport::setShared(std::make_shared<platform::CurlTransport>());
    }
    void TearDown() override {
        platform::HttpTransport::setShared(nullptr);
        platform::Reachability::setShared(nullptr);
    }

    struct Result {
        std::shared_ptr<ConnectionResponse> success;
        std::shared_ptr<ConnectionErrorResponse> failure;
        bool done() const { return success || failure; }
    };

    Result send(std::shared_ptr<ConnectionRequest> request) {
        auto result = std::make_shared<Result>();
        std::make_shared<ConnectionManager>()->sendRequest(
            std::move(request), [result](auto r) { result->success = r; }, [result](auto r) { result->failure = r; });
        EXPECT_TRUE(loop->runUntil([&] { return result->done(); }, 20)) << "no answer";
        return *result;
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    testsupport::LoopbackServer server;
};

TEST_F(HttpUtilLoopbackTest, PostsTheBodyAndHeaderFieldsAndReadsTheAnswer) {
    server.post("/api/echo", [](const httplib::Request&, httplib::Response& res) {
        res.status = 201;
        res.set_header("X-Server", "s1");
        res.set_content(R"({"ok":true})", "application/json");
    });
    auto request = ConnectionRequest::make(server.url("/api/echo"), HttpMethod::POST);
    request->postDictionary = {{"name", "Amy Lee"}, {"n", 1}};
    request->requestCustomHeaders = {{"Content-Type", "application/json"}, {"X-Client", "7"}, {"X-Number", 8}};
    auto result = send(request);

    ASSERT_NE(result.success, nullptr);
    EXPECT_EQ(result.success->status, 201);
    EXPECT_EQ(result.success->data, R"({"ok":true})");
    EXPECT_EQ(result.success->headers.value("X-Server", ""), "s1");

    auto received = server.lastRequest();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->method, "POST");
    EXPECT_EQ(received->body, prettyJSON(request->postDictionary));
    EXPECT_EQ(received->header("X-Client"), "7");
    EXPECT_EQ(received->header("Content-Type"), "application/json");
    EXPECT_FALSE(received->header("X-Number"));
}

TEST_F(HttpUtilLoopbackTest, FollowsRedirectsHopByHopAndMapsFailures) {
    server.get("/start", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "/final?x=1");
    });
    server.get("/final", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("arrived " + req.get_param_value("x"), "text/plain");
    });
    server.get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("nothing here", "text/plain");
    });

    auto redirected = send(ConnectionRequest::make(server.url("/start"), HttpMethod::GET));
    ASSERT_NE(redirected.success, nullptr);
    EXPECT_EQ(redirected.success->status, 200);
    EXPECT_EQ(redirected.success->data, "arrived 1");
    EXPECT_EQ(server.requestCount(), 2u);

    auto missing = send(ConnectionRequest::make(server.url("/missing"), HttpMethod::GET));
    ASSERT_NE(missing.failure, nullptr);
    EXPECT_EQ(missing.failure->errorConstants, ErrorConstants::error_SYSTEM);
    ASSERT_NE(missing.failure->connectionResponse, nullptr);
    EXPECT_EQ(missing.failure->connectionResponse->data, "nothing here");

    auto refused = send(ConnectionRequest::make(
        "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closedPort()) + "/x", HttpMethod::GET));
    ASSERT_NE(refused.failure, nullptr);
    EXPECT_EQ(refused.failure->errorConstants, ErrorConstants::error_SYSTEM);
    EXPECT_EQ(refused.failure->connectionResponse, nullptr);
}

} // namespace http_util_loopback_tests
} // namespace veltro
