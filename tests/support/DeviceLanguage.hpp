#pragma once

#include "Platform/System/DeviceInfo.hpp"

#include <string>

namespace testsupport {

// The device's first language is `language` ("es-US") until platform::DeviceInfo::reset().
inline void speakLanguage(const std::string& language) {
    auto device = platform::DeviceInfo::current();
    device.preferredLanguages = {language};
    platform::DeviceInfo::setCurrent(device);
}

} // namespace testsupport
