/*
 * Checks the arguments, computes the HMAC-SHA1 through hmacSha1 and copies it out only once its
 * size is confirmed.
 */
#include "Platform/System/KeyedHashComponent.hpp"

#include "Platform/System/Crypto.hpp"

#include <cstring>
#include <string_view>

namespace platform {

int KeyedHashComponent::sign(const std::string& keyRecord, const unsigned char* msg, std::uint32_t len,
                             unsigned char out[20], std::uint32_t* written) {
    // Cleared ahead of the checks, so a refused call leaves 0 here too.
    if (written != nullptr) {
        *written = 0;
    }
    if (keyRecord.empty() || out == nullptr || written == nullptr || (msg == nullptr && len > 0)) {
        return errorInvalidArgument;
    }
    // A null msg gets here only with len 0 and is signed as the empty message.
    std::string_view message(reinterpret_cast<const char*>(msg), msg == nullptr ? 0 : len);
    std::string mac = hmacSha1(keyRecord, message);
    if (mac.size() != outputSize) {
        return errorSigningFailed;
    }
    std::memcpy(out, mac.data(), outputSize);
    *written = outputSize;
    return success;
}

} // namespace platform
