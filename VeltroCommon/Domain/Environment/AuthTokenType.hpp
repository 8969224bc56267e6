#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The sign-in token kinds that carry a client key of their own.
enum class AuthTokenType {
    Login,
    Mag,
    Biometrics,
};

template <>
struct RawValues<AuthTokenType> {
    static constexpr std::array<std::pair<AuthTokenType, std::string_view>, 3> table{{
        {AuthTokenType::Login, "Login"},
        {AuthTokenType::Mag, "Mag"},
        {AuthTokenType::Biometrics, "Biometrics"},
    }};
};

} // namespace veltro
