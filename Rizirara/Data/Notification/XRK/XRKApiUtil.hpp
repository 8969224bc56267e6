#pragma once

#include <string>
#include <string_view>

namespace rizirara {

// Where push registrations go.
class XRKApiUtil {
public:
    static constexpr std::string_view DEVICE_URL_PATH = "/device";
    static constexpr std::string_view PLATFORM_URL_PATH = "/ios";
    static constexpr std::string_view VERSION_URL_PATH = "/v1";
    // "/device/ios/v1/registrations": the three parts joined in that order. A
    // function rather than a constant, since C++ cannot join text
    // constants at compile time; it always gives the same text.
    static std::string REGISTRATION_URL_PATH();

    // The push-registration link of the active environment (empty when it has none).
    static std::string getBaseXRKURL();
    // The link followed directly by the registration path.
    static std::string getDeviceRegistrationURL();
};

} // namespace rizirara
