#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace sandbox {

// Access tokens: the device session's (MAG) and a person's sign-in (LOGIN).
enum class TokenKind { MAG, LOGIN };

// Refresh tokens: of a password sign-in, or enrolled for biometric sign-in.
enum class RefreshKind { Login, Biometrics };

} // namespace sandbox

template <>
struct veltro::RawValues<sandbox::TokenKind> {
    static constexpr std::array<std::pair<sandbox::TokenKind, std::string_view>, 2> table{{
        {sandbox::TokenKind::MAG, "MAG"},
        {sandbox::TokenKind::LOGIN, "LOGIN"},
    }};
};

template <>
struct veltro::RawValues<sandbox::RefreshKind> {
    static constexpr std::array<std::pair<sandbox::RefreshKind, std::string_view>, 2> table{{
        {sandbox::RefreshKind::Login, "Login"},
        {sandbox::RefreshKind::Biometrics, "Biometrics"},
    }};
};
