#pragma once

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace veltro {

// The application's own row actions, beside the domain's. Not nested in the
// domain's Action: a C++ enum holds no nested type, so they are an enum of
// their own, read from and written as the same texts (RawValues; any other
// text, the lower-case form too, gives none).
enum class ActionVeltro { QUICKPAY };

template <>
struct RawValues<ActionVeltro> {
    static constexpr std::array<std::pair<ActionVeltro, std::string_view>, 1> table{{
        {ActionVeltro::QUICKPAY, "QUICKPAY"},
    }};
};

} // namespace veltro
