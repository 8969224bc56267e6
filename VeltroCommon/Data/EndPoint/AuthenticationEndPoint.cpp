/*
 * Describes the sign-in and credential calls as rows of a table indexed directly by the case. The
 * factories store a case with its values, endpointString builds the URL from the row, and method
 * reads the verb from the same row. The order of the table is therefore part of the contract with
 * the enumeration in the header.
 */
#include "VeltroCommon/Data/EndPoint/AuthenticationEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

// The path templates.
// Named constants, not an enumeration with text values: a C++ enumeration
// holds no texts, and only the templates' texts are read here (nothing looks
// one up by its text).
namespace AuthenticationEndPointStrings {
constexpr std::string_view Login = "/api/digital/auth/authentication";
constexpr std::string_view Logout = "/api/digital/auth/unauthentication";
constexpr std::string_view Authorization = "/api/digital/auth/authorization";
constexpr std::string_view Refresh = "/api/digital/auth/refresh";
// The two forgot templates are the ones here with a mark to fill, and it takes the account id.
constexpr std::string_view ForgotUsername = "/api/digital/mobile/v1/credentialmgmt/accounts/%@/forgot/username";
constexpr std::string_view ForgotPassword = "/api/digital/mobile/v1/credentialmgmt/accounts/%@/forgot/password";
// Has no mark: "accounts" is followed directly by "reset", so no account id goes into this path.
constexpr std::string_view ResetPassword = "/api/digital/mobile/v1/credentialmgmt/accounts/reset/password";
} // namespace AuthenticationEndPointStrings

namespace AuthPaths = AuthenticationEndPointStrings;

// Indexed by AuthenticationEndPoint::Case; `mag` has no template, its base
// link is the whole endpoint.
constexpr EndPointRoute kAuthenticationRoutes[] = {
    {AuthPaths::ForgotUsername, HttpMethod::POST, ApiType::Mule},
    {AuthPaths::ForgotPassword, HttpMethod::POST, ApiType::Mule},
    {"", HttpMethod::GET, ApiType::MagAuth},
    {AuthPaths::Login, HttpMethod::POST, ApiType::Mule},
    {AuthPaths::Logout, HttpMethod::POST, ApiType::Mule},
    {AuthPaths::Authorization, HttpMethod::GET, ApiType::Mule},
    {AuthPaths::Refresh, HttpMethod::POST, ApiType::Mule},
    {AuthPaths::ResetPassword, HttpMethod::POST, ApiType::Mule},
};

// No bounds or case check: the enumerator's number is the row. login is 3 and so reads the fourth
// row; an enumerator inserted before it without a row in the same place would shift every later
// case to a wrong path.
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
// The calls from here on store no values, as their rows have nothing to fill.
AuthenticationEndPoint AuthenticationEndPoint::mag() { return {Case::mag, {}}; }
AuthenticationEndPoint AuthenticationEndPoint::login() { return {Case::login, {}}; }
AuthenticationEndPoint AuthenticationEndPoint::logout() { return {Case::logout, {}}; }
AuthenticationEndPoint AuthenticationEndPoint::authorization() { return {Case::authorization, {}}; }
AuthenticationEndPoint AuthenticationEndPoint::refresh() { return {Case::refresh, {}}; }
AuthenticationEndPoint AuthenticationEndPoint::resetPassword() { return {Case::resetPassword, {}}; }

// The rows are already of type EndPointRoute, so the row is passed on whole.
std::string AuthenticationEndPoint::endpointString() const {
    return endpointURL(route(case_), values_);
}

HttpMethod AuthenticationEndPoint::method() const { return route(case_).method; }

} // namespace veltro
