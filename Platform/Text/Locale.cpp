/*
 * Forwards each query straight to DeviceInfo and keeps no copy, so there is no cache to refresh.
 */
#include "Platform/Text/Locale.hpp"

#include "Platform/System/DeviceInfo.hpp"

namespace platform {

std::string Locale::currentIdentifier() {
    return DeviceInfo::currentLocaleIdentifier();
}

std::vector<std::string> Locale::preferredLanguages() {
    return DeviceInfo::currentPreferredLanguages();
}

} // namespace platform
