#include "KZQLocationSDK/KZQVersion.hpp"

// The build passes the framework's version; these are the defaults.
#ifndef KZQ_SDK_SHORT_VERSION
#define KZQ_SDK_SHORT_VERSION "1.0"
#endif
#ifndef KZQ_SDK_BUILD_NUMBER
#define KZQ_SDK_BUILD_NUMBER "1"
#endif

namespace kzq {

const char* const KZQLocationSDKVersionString = KZQ_SDK_SHORT_VERSION;

std::string sdkVersion() {
    return std::string(KZQ_SDK_SHORT_VERSION) + " (" + KZQ_SDK_BUILD_NUMBER + ")";
}

} // namespace kzq
