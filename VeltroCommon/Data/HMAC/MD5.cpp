#include "VeltroCommon/Data/HMAC/MD5.hpp"

#include "Platform/System/Crypto.hpp"

namespace veltro {

std::string MD5Digest(const std::string& data) {
    return platform::md5(data);
}

std::string MD5HexDigest(const std::string& data) {
    return platform::hex(platform::md5(data));
}

std::string MD5(const std::string& text) {
    return MD5HexDigest(text);
}

} // namespace veltro
