#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The upgrade-eligibility check asks for a one-time passcode first.
enum class TFAError {
    Otp_Required,
};

template <>
struct RawValues<TFAError> {
    static constexpr std::array<std::pair<TFAError, std::string_view>, 1> table{{
        {TFAError::Otp_Required, "OTP_REQUIRED"},
    }};
};

} // namespace veltro
