#include "VeltroCommon/Data/HMAC/HMACer.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Platform/System/Crypto.hpp"
#include "Platform/System/KeyedHashComponent.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

std::optional<std::string> HMACer::hmacit(const std::string& data) {
    const std::string keyRecord = EnvironmentRepository::sharedInstance()->getKeyedHashKey();

    // The component takes a 32-bit length; a longer message cannot be signed.
    if (data.size() > std::numeric_limits<std::uint32_t>::max()) {
        showDebugMessage("Keyed-hash signing failed: message too long");
        return std::string();
    }

    unsigned char output[platform::KeyedHashComponent::outputSize] = {};
    std::uint32_t written = 0;
    const int status = platform::KeyedHashComponent::sign(
        keyRecord, reinterpret_cast<const unsigned char*>(data.data()), static_cast<std::uint32_t>(data.size()),
        output, &written);
    if (status != platform::KeyedHashComponent::success) {
        showDebugMessage("Keyed-hash signing failed with status " + std::to_string(status));
    }
    // Never read past the buffer, whatever count the component reports.
    const std::size_t count = std::min<std::size_t>(written, sizeof(output));
    return platform::base64Encode(std::string_view(reinterpret_cast<const char*>(output), count));
}

} // namespace veltro
