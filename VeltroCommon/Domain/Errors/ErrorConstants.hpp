/*
 * Numbers the failure categories from 0 to 9 through an explicit table; unlike the other error
 * enums here, the raw values are integers.
 */
#pragma once

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Category of a failure.
enum class ErrorConstants {
    error_SYSTEM,
    error_AUTH_FAIL,
    error_FORBIDDEN,
    error_EXTERNAL,
    error_INTERNAL,
    error_NO_CONNECTIVITY,
    error_NETWORK_TIMEOUT,
    error_NO_LOCATION_SERVICE,
    error_PARSER,
    error_UNKNOWN,
};

template <>
struct RawValues<ErrorConstants> {
    // The numbers match the declaration order today but are spelled out, so reordering the
    // enumerators would not change them.
    static constexpr std::array<std::pair<ErrorConstants, int>, 10> table{{
        {ErrorConstants::error_SYSTEM, 0},
        {ErrorConstants::error_AUTH_FAIL, 1},
        {ErrorConstants::error_FORBIDDEN, 2},
        {ErrorConstants::error_EXTERNAL, 3},
        {ErrorConstants::error_INTERNAL, 4},
        {ErrorConstants::error_NO_CONNECTIVITY, 5},
        {ErrorConstants::error_NETWORK_TIMEOUT, 6},
        {ErrorConstants::error_NO_LOCATION_SERVICE, 7},
        {ErrorConstants::error_PARSER, 8},
        {ErrorConstants::error_UNKNOWN, 9},
    }};
};

} // namespace veltro
