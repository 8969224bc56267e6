/*
 * Checks URL, server and method of the chat endpoints, which are spread over two servers: some go
 * to the Mule gateway, others to the TouchComm chat service. Each expected URL is the fixture's
 * base link for the row's server and language, followed by the row's path. Separate tests cover an
 * environment that lacks the chat service and account ids with reserved characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/ChatEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/CareEndPointFixture.hpp"

namespace veltro {
namespace chat_end_point_tests {

using ChatEndPointTest = testing::CareEndPointTest;

// `server` is what the billing rows do without: it picks the base link, so an endpoint sent to the
// wrong server fails even when its path is right.
struct Row {
    ChatEndPoint endpoint;
    ApiType server;
    std::string path;
    HttpMethod method;
};

TEST_F(ChatEndPointTest, EveryCaseGivesItsUrlAndMethodInBothLanguages) {
    // The slash at the end of the customer-auth-token path belongs to the expected URL; the
    // comparison is exact.
    const std::vector<Row> rows = {
        {ChatEndPoint::eligibility("ACC1"), ApiType::Mule,
         "/api/digital/treatment/v1/accounts/ACC1/treatment-eligibility", HttpMethod::GET},
        {ChatEndPoint::chatEngagement("ACC1"), ApiType::Mule, "/api/digital/treatment/v1/accounts/ACC1/chat-engagement",
         HttpMethod::POST},
        {ChatEndPoint::getMessage(), ApiType::TouchComm, "/engagementAPI/v2/customer/message", HttpMethod::GET},
        {ChatEndPoint::dataPass(), ApiType::Mule, "/api/digital/vova/v1/auth/customer-auth-token/", HttpMethod::POST},
        {ChatEndPoint::emailTranscript(), ApiType::TouchComm, "/engagementAPI/v2/customer/emailTranscript",
         HttpMethod::POST},
        {ChatEndPoint::dataPassToAgent(), ApiType::TouchComm, "/engagementAPI/v2/customer/dataPass",
         HttpMethod::POST},
    };
    // The rows are built once and asked again under each language, so an endpoint must not fix its
    // link when it is created.
    for (const char* language : kLanguages) {
        useLanguage(language);
        for (const auto& row : rows) {
            const EndPointProtocol& endpoint = row.endpoint;
            // Adds language and path to each failure inside this scope, since several rows share a
            // server and method.
            SCOPED_TRACE(std::string(language) + " " + row.path);
            EXPECT_EQ(endpoint.endpointString(), base(row.server, language) + row.path);
            EXPECT_EQ(methodText(endpoint.method()), methodText(row.method));
        }
    }
}

// The "bare" entry lists a Mule link only. A missing TouchComm link must not fall back to it: the
// result is the path alone.
TEST_F(ChatEndPointTest, EnvironmentWithoutTheChatServiceGivesTheBarePath) {
    useBareEnvironment();
    EXPECT_EQ(ChatEndPoint::getMessage().endpointString(), "/engagementAPI/v2/customer/message");
}

// Both endpoints that take an account id share the expected segment, and a fixed text follows it.
// For "x?y=1#z" the URL goes on after x%3Fy=1%23z with /treatment-eligibility, so the tail is
// still path and not query or fragment.
TEST_F(ChatEndPointTest, HostileAccountIdStaysInsideItsSegment) {
    const std::string prefix = base(ApiType::Mule, "en-US") + "/api/digital/treatment/v1/accounts/";
    const struct {
        std::string value;
        std::string segment;
    } cases[] = {
        {"a/b", "a%2Fb"}, {"../x", "..%2Fx"}, {"x?y=1#z", "x%3Fy=1%23z"}, {"a&b=c", "a&b=c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChatEndPoint::eligibility(c.value).endpointString(), prefix + c.segment + "/treatment-eligibility")
            << c.value;
        EXPECT_EQ(ChatEndPoint::chatEngagement(c.value).endpointString(), prefix + c.segment + "/chat-engagement")
            << c.value;
    }
}

} // namespace chat_end_point_tests
} // namespace veltro
