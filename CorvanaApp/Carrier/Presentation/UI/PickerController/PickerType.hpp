#pragma once

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace veltro {

// The modes of the shared picker; each raw value is the case's name
// (rawValue, fromRawValue<PickerType>).
enum class PickerType { PaymentDate, ExpiryDate, DOB, State, TwoLetterState, Custom };

template <>
struct RawValues<PickerType> {
    static constexpr std::array<std::pair<PickerType, std::string_view>, 6> table{{
        {PickerType::PaymentDate, "PaymentDate"},
        {PickerType::ExpiryDate, "ExpiryDate"},
        {PickerType::DOB, "DOB"},
        {PickerType::State, "State"},
        {PickerType::TwoLetterState, "TwoLetterState"},
        {PickerType::Custom, "Custom"},
    }};
};

} // namespace veltro
