#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// What a tapped row asks of the application.
enum class Action {
    NONE,
    SELF,
    WEBVIEW,
    APP,
    NAV,
    POPUP,
    ENABLED,
    CALL,
};

} // namespace rizirara

namespace veltro {

template <>
struct RawValues<rizirara::Action> {
    static constexpr std::array<std::pair<rizirara::Action, std::string_view>, 8> table{{
        {rizirara::Action::NONE, "none"},
        {rizirara::Action::SELF, "self"},
        {rizirara::Action::WEBVIEW, "webview"},
        {rizirara::Action::APP, "app"},
        {rizirara::Action::NAV, "nav"},
        {rizirara::Action::POPUP, "popup"},
        {rizirara::Action::ENABLED, "enabled"},
        {rizirara::Action::CALL, "call"},
    }};
};

} // namespace veltro
