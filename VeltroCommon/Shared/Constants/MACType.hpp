#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Kind of a monthly adjustment code of an account.
enum class MACType {
    autopay,
};

template <>
struct RawValues<MACType> {
    static constexpr std::array<std::pair<MACType, std::string_view>, 1> table{{
        {MACType::autopay, "AUTOPAY"},
    }};
};

} // namespace veltro
