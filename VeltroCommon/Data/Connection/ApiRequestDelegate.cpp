/*
 * Answers authentication challenges with default handling and drops a proposed redirect when the
 * answering host is on the blocked list.
 */
#include "VeltroCommon/Data/Connection/ApiRequestDelegate.hpp"

#include <algorithm>
#include <string>

#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Data/Connection/NetworkUtils.hpp"

namespace veltro {

void ApiRequestDelegate::didReceiveChallenge(const std::function<void(AuthChallengeDisposition)>& completionHandler) {
    if (completionHandler) {
        completionHandler(AuthChallengeDisposition::performDefaultHandling);
    }
}

std::optional<platform::HttpRequest> ApiRequestDelegate::willPerformHTTPRedirection(
    const platform::HttpResponse& response, platform::HttpRequest newRequest) const {
    // Stays empty when the response URL does not parse; the lookup below then compares the empty
    // text like any other host, by whole-string equality.
    std::string host;
    if (auto url = HttpURL::parse(response.url)) {
        host = url->host();
    }
    const auto& blocked = NetworkUtils::blockedHosts();
    if (std::find(blocked.begin(), blocked.end(), host) != blocked.end()) {
        return std::nullopt;
    }
    return newRequest;
}

} // namespace veltro
