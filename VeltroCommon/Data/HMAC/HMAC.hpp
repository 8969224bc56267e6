#pragma once

#include <string>

namespace veltro {

class HMAC {
public:
    // Base64 (28 characters) of HMAC-SHA1 of the message's bytes under the key's bytes.
    static std::string hmacsha1(const std::string& message, const std::string& key);
};

} // namespace veltro
