#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// What tapping a row does. Server rows only ever carry NAV, APP, WEBVIEW and
// CALL; the application sets the others on rows it builds itself.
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
    using E = rizirara::Action;
    static constexpr std::array<std::pair<E, std::string_view>, 8> table{{
        {E::NONE, "none"},
        {E::SELF, "self"},
        {E::WEBVIEW, "webview"},
        {E::APP, "app"},
        {E::NAV, "nav"},
        {E::POPUP, "popup"},
        {E::ENABLED, "enabled"},
        {E::CALL, "call"},
    }};
};
} // namespace veltro
