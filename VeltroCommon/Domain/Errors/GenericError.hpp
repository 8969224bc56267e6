/*
 * Pairs the codes that get special treatment with their texts, which come in several formats.
 */
#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Codes the error presenter and the sign-in recognise.
enum class GenericError {
    // Its raw value is the text "999", a different thing from the number 999 that ErrorEntity
    // holds as statusCode when there was no answer.
    MAINTENANCE_ERROR_CODE,
    INVALID_CREDENTIAL_ERROR_CODE,
    ACCOUNT_LOCKED,
    MAG_ACCESS_DENIED,
    NON_VELTRO_ERROR,
    ACCOUNT_NOT_OPEN,
};

template <>
struct RawValues<GenericError> {
    static constexpr std::array<std::pair<GenericError, std::string_view>, 6> table{{
        {GenericError::MAINTENANCE_ERROR_CODE, "999"},
        {GenericError::INVALID_CREDENTIAL_ERROR_CODE, "MULE-108"},
        {GenericError::ACCOUNT_LOCKED, "MULE-106"},
        {GenericError::MAG_ACCESS_DENIED, "403_ACCESS_DENIED"},
        {GenericError::NON_VELTRO_ERROR, "MYVELTRO-1001"},
        {GenericError::ACCOUNT_NOT_OPEN, "ACCOUNT_NOT_OPEN"},
    }};
};

} // namespace veltro
