#include "VeltroCommon/Data/HMAC/MD5Digester.hpp"

#include "VeltroCommon/Data/HMAC/MD5.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {

std::optional<std::string> MD5Digester::digest(const std::string& text) {
    if (!VeltroCommonUtils::convertDataToString(text)) {
        return std::nullopt;
    }
    return MD5HexDigest(text);
}

} // namespace veltro
