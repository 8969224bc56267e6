#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The server's wording of an action ("actionType" of content rows and of the
// action item of notifications).
enum class AemActionTypes {
    Internal,
    External,
    Webview,
    Call,
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::AemActionTypes> {
    using E = rizirara::AemActionTypes;
    static constexpr std::array<std::pair<E, std::string_view>, 4> table{{
        {E::Internal, "internal"},
        {E::External, "external"},
        {E::Webview, "webview"},
        {E::Call, "call"},
    }};
};
} // namespace veltro
