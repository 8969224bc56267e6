/*
 * Gives the biometric sign-in codes an enum form and a text form, joined by one table.
 */
#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Codes of the biometric sign-in.
enum class BiometricsError {
    ERROR_BIOMETRICS_MODIFIED,
    ERROR_BIOMETRICS_CANCELED,
    ERROR_BIOMETRICS_PERMISSION_DENIED,
    ERROR_BIOMETRICS_LOCKOUT,
    ERROR_BIOMETRICS_TOKEN,
};

template <>
struct RawValues<BiometricsError> {
    // Each text repeats its enumerator's name but is written out separately, so renaming an
    // enumerator leaves the text as it was, and a new case needs its own row.
    static constexpr std::array<std::pair<BiometricsError, std::string_view>, 5> table{{
        {BiometricsError::ERROR_BIOMETRICS_MODIFIED, "ERROR_BIOMETRICS_MODIFIED"},
        {BiometricsError::ERROR_BIOMETRICS_CANCELED, "ERROR_BIOMETRICS_CANCELED"},
        {BiometricsError::ERROR_BIOMETRICS_PERMISSION_DENIED, "ERROR_BIOMETRICS_PERMISSION_DENIED"},
        {BiometricsError::ERROR_BIOMETRICS_LOCKOUT, "ERROR_BIOMETRICS_LOCKOUT"},
        {BiometricsError::ERROR_BIOMETRICS_TOKEN, "ERROR_BIOMETRICS_TOKEN"},
    }};
};

} // namespace veltro
