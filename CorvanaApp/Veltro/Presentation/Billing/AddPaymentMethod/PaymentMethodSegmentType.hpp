#pragma once

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace veltro {

// The two forms of the add-method screen: a card (segment 0) or a checking account (segment 1).
enum class PaymentMethodSegmentType { CreditCard, Checkings };

template <>
struct RawValues<PaymentMethodSegmentType> {
    using E = PaymentMethodSegmentType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table{{
        {E::CreditCard, "CreditCard"},
        {E::Checkings, "Checkings"},
    }};
};

} // namespace veltro
