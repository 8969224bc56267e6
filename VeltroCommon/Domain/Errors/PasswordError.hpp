/*
 * Pairs two password change answers with their texts; "409" is held as text here, not as a numeric
 * status.
 */
#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Answers to a password change.
enum class PasswordError {
    Password_Error_409,
    Password_Error,
};

template <>
struct RawValues<PasswordError> {
    static constexpr std::array<std::pair<PasswordError, std::string_view>, 2> table{{
        {PasswordError::Password_Error_409, "409"},
        {PasswordError::Password_Error, "PASSWORD_NOT_ALLOWED"},
    }};
};

} // namespace veltro
