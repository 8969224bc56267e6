#include "VeltroCommon/Data/HMAC/HMAC.hpp"

#include "Platform/System/Crypto.hpp"
#include "VeltroCommon/Data/HMAC/Base64Transcoder.hpp"

namespace veltro {

std::string HMAC::hmacsha1(const std::string& message, const std::string& key) {
    const std::string digest = platform::hmacSha1(key, message);
    char buffer[32];
    std::size_t size = sizeof(buffer);
    if (!Base64EncodeData(digest.data(), digest.size(), buffer, &size)) {
        return {};
    }
    return std::string(buffer, size);
}

} // namespace veltro
