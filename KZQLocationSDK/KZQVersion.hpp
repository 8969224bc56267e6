#pragma once

#include <string>

namespace kzq {

// The framework's own version (its bundle's short version and build number).
inline constexpr double KZQLocationSDKVersionNumber = 1.0;
extern const char* const KZQLocationSDKVersionString;

// "<short version> (<build number>)", as records and uploads carry it.
std::string sdkVersion();

} // namespace kzq
