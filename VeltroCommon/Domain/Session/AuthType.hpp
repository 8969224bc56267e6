#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The two access tokens the system keeps; the raw values are the names under
// which the keychain store files them.
enum class AuthType {
    MAGAUTHTOKEN,
    LOGINAUTHTOKEN,
};

template <>
struct RawValues<AuthType> {
    static constexpr std::array<std::pair<AuthType, std::string_view>, 2> table{{
        {AuthType::MAGAUTHTOKEN, "magauthtoken"},
        {AuthType::LOGINAUTHTOKEN, "loginauthtoken"},
    }};
};

} // namespace veltro
