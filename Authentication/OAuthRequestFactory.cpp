#include "Authentication/OAuthRequestFactory.hpp"

#include <cctype>
#include <utility>

#include "Authentication/OAuthProtocol.hpp"
#include "VeltroCommon/Data/EndPoint/AuthenticationEndPoint.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"

namespace veltro {

namespace {

std::string key(std::string_view name) { return std::string(name); }

std::shared_ptr<ConnectionRequest> gatewayRequest(const AuthenticationEndPoint& endpoint, nlohmann::json body) {
    // Without a gateway link the path alone would be no URL.
    if (getBaseURL(ApiType::Mule).empty()) {
        return nullptr;
    }
    auto request = ConnectionRequest::make(endpoint.endpointString(), endpoint.method(), ContentType::json,
                                           std::nullopt, /*enableAuthSecurity=*/true, /*enableBOTSensor=*/false);
    request->postDictionary = std::move(body);
    return request;
}

std::string digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits.push_back(c);
        }
    }
    return digits;
}

} // namespace

std::optional<std::string> OAuthRequestFactory::clientKey(AuthTokenType type) {
    const auto environment = EnvironmentRepository::sharedInstance()->getCurrentActiveEnvironment();
    if (!environment) {
        return std::nullopt;
    }
    auto token = environment->getAuthToken(type);
    if (!token || token->clientKey.empty()) {
        return std::nullopt;
    }
    return token->clientKey;
}

std::shared_ptr<ConnectionRequest> OAuthRequestFactory::magRequest() {
    const auto endpoint = AuthenticationEndPoint::mag();
    const std::string url = endpoint.endpointString();
    const auto client = clientKey(AuthTokenType::Mag);
    if (url.empty() || !client) {
        return nullptr;
    }
    auto request = ConnectionRequest::make(url, endpoint.method(), ContentType::json);
    request->requestCustomHeaders[key(OAuthProtocol::headerClientId)] = *client;
    request->requestCustomHeaders[key(OAuthProtocol::headerMdn)] =
        digitsOf(MDNRepository::sharedInstance()->getCurrentMDN().mdnNumber);
    request->requestCustomHeaders[key(OAuthProtocol::headerAccept)] = key(OAuthProtocol::acceptJSON);
    return request;
}

std::shared_ptr<ConnectionRequest> OAuthRequestFactory::loginRequest(const std::string& username,
                                                                     const std::string& password) {
    const auto client = clientKey(AuthTokenType::Login);
    if (!client) {
        return nullptr;
    }
    nlohmann::json body;
    body[key(OAuthProtocol::username)] = username;
    body[key(OAuthProtocol::password)] = password;
    body[key(OAuthProtocol::clientId)] = *client;
    body[key(OAuthProtocol::grantType)] = key(OAuthProtocol::grantPassword);
    return gatewayRequest(AuthenticationEndPoint::login(), std::move(body));
}

std::shared_ptr<ConnectionRequest> OAuthRequestFactory::refreshRequest(const std::string& refreshToken,
                                                                       AuthTokenType kind) {
    const auto client = clientKey(kind);
    if (!client || refreshToken.empty()) {
        return nullptr;
    }
    nlohmann::json body;
    body[key(OAuthProtocol::refreshToken)] = refreshToken;
    body[key(OAuthProtocol::clientId)] = *client;
    body[key(OAuthProtocol::grantType)] = key(OAuthProtocol::grantRefreshToken);
    return gatewayRequest(AuthenticationEndPoint::refresh(), std::move(body));
}

std::shared_ptr<ConnectionRequest> OAuthRequestFactory::logoutRequest(const std::string& accessToken) {
    const auto client = clientKey(AuthTokenType::Login);
    if (!client || accessToken.empty()) {
        return nullptr;
    }
    nlohmann::json body;
    body[key(OAuthProtocol::token)] = accessToken;
    body[key(OAuthProtocol::clientId)] = *client;
    return gatewayRequest(AuthenticationEndPoint::logout(), std::move(body));
}

std::shared_ptr<ConnectionRequest> OAuthRequestFactory::authorizationRequest() {
    return gatewayRequest(AuthenticationEndPoint::authorization(), nlohmann::json::object());
}

} // namespace veltro
