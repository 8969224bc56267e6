/*
 * Checks the URL and method of the one callback endpoint in both languages, and the encoding of
 * the phone number in its last path segment, on top of the shared care fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "VeltroCommon/Data/EndPoint/CallbackEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/CareEndPointFixture.hpp"

namespace veltro {
namespace callback_end_point_tests {

using CallbackEndPointTest = testing::CareEndPointTest;

TEST_F(CallbackEndPointTest, EveryCaseGivesItsUrlAndMethodInBothLanguages) {
    // Built once, before the language loop: the same object must give a different URL after each
    // useLanguage().
    const CallbackEndPoint callback = CallbackEndPoint::callback("5551234567");
    const EndPointProtocol& endpoint = callback;
    for (const char* language : kLanguages) {
        useLanguage(language);
        EXPECT_EQ(endpoint.endpointString(),
                  base(ApiType::Mule, language) + "/api/digital/v1/clicktoCallback/callback/5551234567");
        // Compared as text, so a failure shows the method's name.
        EXPECT_EQ(methodText(endpoint.method()), "POST");
    }
}

// The number is not checked for digits, only encoded: "555 123" becomes 555%20123, with %20 for
// the space.
TEST_F(CallbackEndPointTest, HostilePhoneNumberStaysInsideItsSegment) {
    const std::string prefix = base(ApiType::Mule, "en-US") + "/api/digital/v1/clicktoCallback/callback/";
    const struct {
        std::string value;
        std::string segment;
    } cases[] = {
        {"a/b", "a%2Fb"}, {"../x", "..%2Fx"}, {"x?y=1#z", "x%3Fy=1%23z"}, {"a&b=c", "a&b=c"}, {"555 123", "555%20123"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CallbackEndPoint::callback(c.value).endpointString(), prefix + c.segment) << c.value;
    }
}

} // namespace callback_end_point_tests
} // namespace veltro
