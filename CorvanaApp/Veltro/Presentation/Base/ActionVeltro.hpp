#pragma once

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace veltro {

// The application's own row actions, beside the domain's.
enum class ActionVeltro { QUICKPAY };

template <>
struct RawValues<ActionVeltro> {
    static constexpr std::array<std::pair<ActionVeltro, std::string_view>, 1> table{{
        {ActionVeltro::QUICKPAY, "QUICKPAY"},
    }};
};

} // namespace veltro
