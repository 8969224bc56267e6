#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The server's wording of an action's kind.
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
    static constexpr std::array<std::pair<rizirara::AemActionTypes, std::string_view>, 4> table{{
        {rizirara::AemActionTypes::Internal, "internal"},
        {rizirara::AemActionTypes::External, "external"},
        {rizirara::AemActionTypes::Webview, "webview"},
        {rizirara::AemActionTypes::Call, "call"},
    }};
};

} // namespace veltro
