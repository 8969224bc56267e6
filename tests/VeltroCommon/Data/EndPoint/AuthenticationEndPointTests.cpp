#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/AuthenticationEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/CareEndPointFixture.hpp"

namespace veltro {
namespace authentication_end_point_tests {

using AuthenticationEndPointTest = testing::CareEndPointTest;

struct Row {
    AuthenticationEndPoint endpoint;
    ApiType server;
    std::string path;
    HttpMethod method;
};

std::vector<Row> allCases() {
    using E = AuthenticationEndPoint;
    return {
        {E::forgotUsername("ACC1"), ApiType::Mule,
         "/api/digital/mobile/v1/credentialmgmt/accounts/ACC1/forgot/username", HttpMethod::POST},
        {E::forgotPassword("ACC1"), ApiType::Mule,
         "/api/digital/mobile/v1/credentialmgmt/accounts/ACC1/forgot/password", HttpMethod::POST},
        {E::mag(), ApiType::MagAuth, "", HttpMethod::GET},
        {E::login(), ApiType::Mule, "/api/digital/auth/authentication", HttpMethod::POST},
        {E::logout(), ApiType::Mule, "/api/digital/auth/unauthentication", HttpMethod::POST},
        {E::authorization(), ApiType::Mule, "/api/digital/auth/authorization", HttpMethod::GET},
        {E::refresh(), ApiType::Mule, "/api/digital/auth/refresh", HttpMethod::POST},
        {E::resetPassword(), ApiType::Mule, "/api/digital/mobile/v1/credentialmgmt/accounts/reset/password",
         HttpMethod::POST},
    };
}

// Rows are built once and read under each language: the base link is taken afresh on every read.
TEST_F(AuthenticationEndPointTest, EveryCaseGivesItsUrlAndMethodInBothLanguages) {
    const auto rows = allCases();
    for (const char* language : kLanguages) {
        useLanguage(language);
        for (const auto& row : rows) {
            const EndPointProtocol& endpoint = row.endpoint;
            SCOPED_TRACE(std::string(language) + " case " + std::to_string(static_cast<int>(row.endpoint.endpointCase())));
            EXPECT_EQ(endpoint.endpointString(), base(row.server, language) + row.path);
            EXPECT_EQ(methodText(endpoint.method()), methodText(row.method));
        }
    }
}

TEST_F(AuthenticationEndPointTest, EnvironmentWithoutTheServerKindGivesTheBarePath) {
    useBareEnvironment();
    EXPECT_EQ(AuthenticationEndPoint::mag().endpointString(), "");
    EXPECT_EQ(AuthenticationEndPoint::login().endpointString(), "https://bare.example/mule/api/digital/auth/authentication");
}

TEST_F(AuthenticationEndPointTest, HostileAccountIdStaysInsideItsSegment) {
    const std::string prefix = base(ApiType::Mule, "en-US") + "/api/digital/mobile/v1/credentialmgmt/accounts/";
    const struct {
        std::string value;
        std::string segment;
    } cases[] = {
        {"a/b", "a%2Fb"},
        {"../x", "..%2Fx"},
        {"..", "%2E%2E"},
        {"x?y=1#z", "x%3Fy=1%23z"},
        {"a&b=c", "a&b=c"},
        {"%@", "%25@"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AuthenticationEndPoint::forgotUsername(c.value).endpointString(),
                  prefix + c.segment + "/forgot/username")
            << c.value;
        EXPECT_EQ(AuthenticationEndPoint::forgotPassword(c.value).endpointString(),
                  prefix + c.segment + "/forgot/password")
            << c.value;
    }
}

} // namespace authentication_end_point_tests
} // namespace veltro
