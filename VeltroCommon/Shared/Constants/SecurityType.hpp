/*
 * Pairs each sign-in requirement with its upper-case text.
 */
#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The sign-in requirement of an action.
enum class SecurityType {
    login_intercept,
    login_2fa_intercept,
    no_login,
};

template <>
struct RawValues<SecurityType> {
    // An enumerator added without a row here would have no text to convert to or from.
    static constexpr std::array<std::pair<SecurityType, std::string_view>, 3> table{{
        {SecurityType::login_intercept, "LOGIN_INTERCEPT"},
        {SecurityType::login_2fa_intercept, "LOGIN_2FA_INTERCEPT"},
        {SecurityType::no_login, "NO_LOGIN"},
    }};
};

} // namespace veltro
