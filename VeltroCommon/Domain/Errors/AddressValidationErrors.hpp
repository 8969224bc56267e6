/*
 * Ties each address validation answer to its exact text, so callers can work with enum cases
 * instead of strings.
 */
#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Answers of an address validation.
enum class AddressValidationErrors {
    invalidAddress,
    poBoxAddress,
};

template <>
struct RawValues<AddressValidationErrors> {
    // The array size must grow with each added row.
    static constexpr std::array<std::pair<AddressValidationErrors, std::string_view>, 2> table{{
        {AddressValidationErrors::invalidAddress, "INVALID_ADDRESS"},
        {AddressValidationErrors::poBoxAddress, "ADDRESS_IS_POBOX"},
    }};
};

} // namespace veltro
