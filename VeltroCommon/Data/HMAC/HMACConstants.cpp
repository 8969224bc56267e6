#include "VeltroCommon/Data/HMAC/HMACConstants.hpp"

#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace veltro {

std::string VALUE_API_KEY() {
    return BuildSettings::current().apiKeyName();
}

std::string makeVLWSAuthorizationValue(const std::string& signature) {
    std::string value;
    value += VELTRO_PRODUCT_WEB_SERVICE;
    value += VELTRO_PRODUCT_WEB_SERVICE_VERSION;
    value += ' ';
    value += VALUE_API_KEY();
    value += VALUE_API_KEY_VERSION;
    value += HEADER_SEPARATOR;
    value += signature;
    return value;
}

} // namespace veltro
