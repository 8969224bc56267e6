/*
 * Pairs each sign-in help action with its lower-case text.
 */
#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Action names of the sign-in help links.
enum class LoginHelp {
    FORGOT_USERNAME,
    FORGOT_PASSWORD,
    CREATE_PROFILE,
};

template <>
struct RawValues<LoginHelp> {
    // The size is written out, so a fourth action needs its own row and a 4 here.
    static constexpr std::array<std::pair<LoginHelp, std::string_view>, 3> table{{
        {LoginHelp::FORGOT_USERNAME, "forgotusername"},
        {LoginHelp::FORGOT_PASSWORD, "forgotpassword"},
        {LoginHelp::CREATE_PROFILE, "createprofile"},
    }};
};

} // namespace veltro
