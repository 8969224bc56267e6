#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Codes of validation and address answers ("400" is a code, not the HTTP status).
enum class CodeConstants {
    VALIDATION_EXCEPTION,
    ERROR_400,
    ADDRESS_CHANGE_PARTIAL_SUCCESS,
};

template <>
struct RawValues<CodeConstants> {
    static constexpr std::array<std::pair<CodeConstants, std::string_view>, 3> table{{
        {CodeConstants::VALIDATION_EXCEPTION, "VALIDATION_EXCEPTION"},
        {CodeConstants::ERROR_400, "400"},
        {CodeConstants::ADDRESS_CHANGE_PARTIAL_SUCCESS, "ADDRESS_CHANGE_PARTIAL_SUCCESS"},
    }};
};

} // namespace veltro
