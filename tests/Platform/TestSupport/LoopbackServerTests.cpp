#include "tests/support/LoopbackServer.hpp"

#include <gtest/gtest.h>

namespace testsupport {
namespace loopback_server_tests {

// Stopping must not depend on the server thread having reached its accept
// loop: a stop that came first used to be lost and leave the thread serving.
TEST(LoopbackServerLifecycle, StopsAtOnceEvenBeforeItsThreadServes) {
    for (int i = 0; i < 20; ++i) {
        LoopbackServer server;
        server.stop();
        server.stop();
    }
}

TEST(LoopbackServerLifecycle, AnswersARequestMadeRightAfterItStarts) {
    for (int i = 0; i < 10; ++i) {
        LoopbackServer server;
        server.get("/ping", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("pong", "text/plain");
        });
        httplib::Client client(server.baseUrl());
        auto response = client.Get("/ping");
        ASSERT_TRUE(response) << httplib::to_string(response.error());
        EXPECT_EQ(response->body, "pong");
        EXPECT_EQ(server.requestCount(), 1u);
    }
}

} // namespace loopback_server_tests
} // namespace testsupport
