#pragma once

#include <string_view>

namespace veltro {

// The names of the sign-in wire exchanges, shared by the client and the local
// test servers: header fields, body fields and grant types.
struct OAuthProtocol {
    // Header fields of the device-session request.
    static constexpr std::string_view headerClientId = "client_id";
    static constexpr std::string_view headerMdn = "mdn";
    static constexpr std::string_view headerAccept = "Accept";
    static constexpr std::string_view acceptJSON = "application/json";

    // Request body fields.
    static constexpr std::string_view username = "username";
    static constexpr std::string_view password = "password";
    static constexpr std::string_view clientId = "client_id";
    static constexpr std::string_view grantType = "grant_type";
    static constexpr std::string_view refreshToken = "refresh_token";
    static constexpr std::string_view token = "token";

    // Grant types.
    static constexpr std::string_view grantPassword = "password";
    static constexpr std::string_view grantRefreshToken = "refresh_token";

    // Fields of the status answer.
    static constexpr std::string_view active = "active";
    static constexpr std::string_view expiresIn = "expires_in";
};

} // namespace veltro
