/*
 * Builds the push-registration address from the active environment's base link and a fixed path.
 */
#include "Rizirara/Data/Notification/XRK/XRKApiUtil.hpp"

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace rizirara {

std::string XRKApiUtil::REGISTRATION_URL_PATH() {
    return std::string(DEVICE_URL_PATH) + std::string(PLATFORM_URL_PATH) + std::string(VERSION_URL_PATH) +
           "/registrations";
}

std::string XRKApiUtil::getBaseXRKURL() { return veltro::getBaseURL(veltro::ApiType::XRK); }

// No slash is added, since the path begins with one; an empty base leaves just
// "/device/ios/v1/registrations".
std::string XRKApiUtil::getDeviceRegistrationURL() { return getBaseXRKURL() + REGISTRATION_URL_PATH(); }

} // namespace rizirara
