#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// Sign-in, sign-out, authorization, refresh, device authentication and
// credential recovery on the gateway.
class AuthenticationEndPoint final : public EndPointProtocol {
public:
    enum class Case { forgotUsername, forgotPassword, mag, login, logout, authorization, refresh, resetPassword };

    static AuthenticationEndPoint forgotUsername(std::string accountId);
    static AuthenticationEndPoint forgotPassword(std::string accountId);
    // The device-authentication endpoint: the MagAuth base link itself.
    static AuthenticationEndPoint mag();
    static AuthenticationEndPoint login();
    static AuthenticationEndPoint logout();
    static AuthenticationEndPoint authorization();
    static AuthenticationEndPoint refresh();
    static AuthenticationEndPoint resetPassword();

    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    AuthenticationEndPoint(Case c, std::vector<std::string> values);
    Case case_;
    std::vector<std::string> values_;
};

} // namespace veltro
