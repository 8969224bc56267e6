#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/UsersEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/CareEndPointFixture.hpp"

namespace veltro {
namespace users_end_point_tests {

using UsersEndPointTest = testing::CareEndPointTest;

struct Row {
    UsersEndPoint endpoint;
    std::string path;
    HttpMethod method;
};

TEST_F(UsersEndPointTest, EveryCaseGivesItsUrlAndMethodInBothLanguages) {
    const std::vector<Row> rows = {
        {UsersEndPoint::putUser("U-7"), "/api/digital/usr/users/U-7", HttpMethod::PUT},
        {UsersEndPoint::allUsers(), "/api/digital/usr/users", HttpMethod::GET},
        {UsersEndPoint::userRole(), "/api/digital/usr/users?fetchRoleDetails=true", HttpMethod::GET},
    };
    for (const char* language : kLanguages) {
        useLanguage(language);
        for (const auto& row : rows) {
            const EndPointProtocol& endpoint = row.endpoint;
            SCOPED_TRACE(std::string(language) + " " + row.path);
            EXPECT_EQ(endpoint.endpointString(), base(ApiType::Mule, language) + row.path);
            EXPECT_EQ(methodText(endpoint.method()), methodText(row.method));
        }
    }
}

TEST_F(UsersEndPointTest, HostileUserIdStaysInsideItsSegment) {
    const std::string prefix = base(ApiType::Mule, "en-US") + "/api/digital/usr/users/";
    const struct {
        std::string value;
        std::string segment;
    } cases[] = {
        {"a/b", "a%2Fb"}, {"../x", "..%2Fx"}, {"x?y=1#z", "x%3Fy=1%23z"}, {"a&b=c", "a&b=c"}, {"%@", "%25@"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UsersEndPoint::putUser(c.value).endpointString(), prefix + c.segment) << c.value;
    }
}

} // namespace users_end_point_tests
} // namespace veltro
