#include "VeltroCommon/Data/EndPoint/AuthenticationEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

// Indexed by AuthenticationEndPoint::Case.
constexpr EndPointRoute kAuthenticationRoutes[] = {
    {"/api/digital/mobile/v1/credentialmgmt/accounts/%@/forgot/username", HttpMethod::POST, ApiType::Mule},
    {"/api/digital/mobile/v1/credentialmgmt/accounts/%@/forgot/password", HttpMethod::POST, ApiType::Mule},
    {"", HttpMethod::GET, ApiType::MagAuth},
    {"/api/digital/auth/authentication", HttpMethod::POST, ApiType::Mule},
    {"/api/digital/auth/unauthentication", HttpMethod::POST, ApiType::Mule},
    {"/api/digital/auth/authorization", HttpMethod::GET, ApiType::Mule},
    {"/api/digital/auth/refresh", HttpMethod::POST, ApiType::Mule},
    {"/api/digital/mobile/v1/credentialmgmt/accounts/reset/password", HttpMethod::POST, ApiType::Mule},
};

const EndPointRoute& route(AuthenticationEndPoint::Case c) { return kAuthenticationRoutes[static_cast<std::size_t>(c)]; }

} // namespace

AuthenticationEndPoint::AuthenticationEndPoint(Case c, std::vector<std::string> values)
    : case_(c), values_(std::move(values)) {}

AuthenticationEndPoint AuthenticationEndPoint::forgotUsername(std::string accountId) {
    return {Case::forgotUsername, {std::move(accountId)}};
}
AuthenticationEndPoint AuthenticationEndPoint::forgotPassword(std::string accountId) {
    return {Case::forgotPassword, {std::move(accountId)}};
}
AuthenticationEndPoint AuthenticationEndPoint::mag() { return {Case::mag, {}}; }
AuthenticationEndPoint AuthenticationEndPoint::login() { return {Case::login, {}}; }
AuthenticationEndPoint AuthenticationEndPoint::logout() { return {Case::logout, {}}; }
AuthenticationEndPoint AuthenticationEndPoint::authorization() { return {Case::authorization, {}}; }
AuthenticationEndPoint AuthenticationEndPoint::refresh() { return {Case::refresh, {}}; }
AuthenticationEndPoint AuthenticationEndPoint::resetPassword() { return {Case::resetPassword, {}}; }

std::string AuthenticationEndPoint::endpointString() const {
    return endpointURL(route(case_), values_);
}

HttpMethod AuthenticationEndPoint::method() const { return route(case_).method; }

} // namespace veltro
