#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/UserPreferencesEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/CareEndPointFixture.hpp"

namespace veltro {
namespace user_preferences_end_point_tests {

using UserPreferencesEndPointTest = testing::CareEndPointTest;

std::string path(const std::string& account, const std::string& subscriber, const std::string& flag,
                 const std::string& stamp) {
    return "/api/digital/mobile/v1/locationandagoop/accounts/" + account + "/subscriptions/" + subscriber +
           "/updtcustpreferences?LocationQoS=" + flag + "&timestamp=" + stamp;
}

TEST_F(UserPreferencesEndPointTest, EveryCaseGivesItsUrlAndMethodInBothLanguages) {
    const struct {
        UserPreferencesEndPoint endpoint;
        std::string path;
    } rows[] = {
        {UserPreferencesEndPoint::locationPreference("ACC1", "SUB2", true, "1700000000"),
         path("ACC1", "SUB2", "True", "1700000000")},
        {UserPreferencesEndPoint::locationPreference("ACC1", "SUB2", false, "1700000000"),
         path("ACC1", "SUB2", "False", "1700000000")},
    };
    for (const char* language : kLanguages) {
        useLanguage(language);
        for (const auto& row : rows) {
            const EndPointProtocol& endpoint = row.endpoint;
            EXPECT_EQ(endpoint.endpointString(), base(ApiType::Mule, language) + row.path) << language;
            EXPECT_EQ(methodText(endpoint.method()), "PUT");
        }
    }
}

// Ids are path segments, the time stamp a query value: neither can add a
// segment, a parameter or a fragment.
TEST_F(UserPreferencesEndPointTest, HostileValuesStayInsideTheirSegmentOrQueryValue) {
    const struct {
        std::string value;
        std::string segment;
        std::string queryValue;
    } cases[] = {
        {"a/b", "a%2Fb", "a/b"},
        {"../x", "..%2Fx", "../x"},
        {"x?y=1#z", "x%3Fy=1%23z", "x?y%3D1%23z"},
        {"a&b=c", "a&b=c", "a%26b%3Dc"},
        {"2024-01-01T10:00:00+0100", "2024-01-01T10:00:00+0100", "2024-01-01T10:00:00%2B0100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserPreferencesEndPoint::locationPreference(c.value, c.value, true, c.value).endpointString(),
                  base(ApiType::Mule, "en-US") + path(c.segment, c.segment, "True", c.queryValue))
            << c.value;
    }
}

} // namespace user_preferences_end_point_tests
} // namespace veltro
