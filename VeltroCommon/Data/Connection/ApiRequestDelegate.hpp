#pragma once

#include <functional>
#include <optional>

#include "Platform/Net/HttpTransport.hpp"

namespace veltro {

// The delegate of every session that HttpUtil makes: answers authentication
// challenges and decides, hop by hop, whether a redirect is followed.
//
// Server trust: every challenge gets the platform's default handling. Here the
// transport always verifies the server certificate against the system's trusted
// roots and the request's host name (verification is never switched off), so a
// certificate that fails fails the request with a transport error; nothing in
// the delegate can relax that.
//
// The handlers take less than a phone's session delegate: the desktop's
// transport has no session or task objects to pass and asks on its own thread,
// so the redirect answer is returned rather than handed to a completion, and
// the challenge's completion takes no credential, since this delegate never
// gives one (a credential slot would only invite one that bypasses the check).
class ApiRequestDelegate {
public:
    enum class AuthChallengeDisposition {
        useCredential,
        performDefaultHandling,
        cancelAuthenticationChallenge,
        rejectProtectionSpace,
    };

    ApiRequestDelegate() = default;
    virtual ~ApiRequestDelegate() = default;

    // Session-level challenge, server trust included: default handling, no
    // credential. The desktop's transport never asks it (it verifies every
    // server itself, as default handling would); it stays as the answer a
    // challenge gets.
    virtual void didReceiveChallenge(const std::function<void(AuthChallengeDisposition)>& completionHandler);

    // `response` asks for a redirect and `newRequest` is the request the session
    // proposes. Answers the request to follow, or nothing when the host that
    // answered (not the target's) is one of NetworkUtils::blockedHosts(): the
    // task then completes with the 3xx answer itself.
    std::optional<platform::HttpRequest> willPerformHTTPRedirection(const platform::HttpResponse& response,
                                                                    platform::HttpRequest newRequest) const;
};

} // namespace veltro
