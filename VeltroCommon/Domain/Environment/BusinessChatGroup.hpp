#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Environments that share a business-chat identifier. The raw values name the
// groups in the build settings.
enum class BusinessChatGroup {
    A,
    B,
    C,
    D,
};

template <>
struct RawValues<BusinessChatGroup> {
    static constexpr std::array<std::pair<BusinessChatGroup, std::string_view>, 4> table{{
        {BusinessChatGroup::A, "A"},
        {BusinessChatGroup::B, "B"},
        {BusinessChatGroup::C, "C"},
        {BusinessChatGroup::D, "D"},
    }};
};

} // namespace veltro
