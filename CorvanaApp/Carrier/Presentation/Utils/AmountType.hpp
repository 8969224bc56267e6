#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The outcome of checking a payment amount.
enum class AmountType {
    INVALID_MIN_AMOUNT,
    AMOUNT_EXCEEDS_LIMIT,
    LESS_THAN_PAST_DUE_LIMIT,
    MORE_THAN_TOTAL_DUE,
    AMOUNT_VALID,
};

template <>
struct RawValues<AmountType> {
    using E = AmountType;
    static constexpr std::array<std::pair<E, std::string_view>, 5> table{{
        {E::INVALID_MIN_AMOUNT, "INVALID_MIN_AMOUNT"},
        {E::AMOUNT_EXCEEDS_LIMIT, "AMOUNT_EXCEEDS_LIMIT"},
        {E::LESS_THAN_PAST_DUE_LIMIT, "LESS_THAN_PAST_DUE_LIMIT"},
        {E::MORE_THAN_TOTAL_DUE, "MORE_THAN_TOTAL_DUE"},
        {E::AMOUNT_VALID, "AMOUNT_VALID"},
    }};
};

} // namespace veltro
