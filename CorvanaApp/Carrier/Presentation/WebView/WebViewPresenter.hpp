#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/UI/WebView.hpp"

namespace veltro {

class OAuthInteractor;
class WebViewController;

// The session side of the in-app web view. It gives a new web view a clean
// site-data store and a script that plants the session's cookies when a
// document starts, and sends each page request with the session in its
// "Cookie" header. The session goes only to https pages of the carrier's web
// domains (the build kind's list), and the script only into their main frame:
// any other page gets neither the token nor the script. A request waits for
// the token's answer before it is loaded.
class WebViewPresenter : public AppBasePresenter {
public:
    const std::optional<platform::HttpRequest>& urlRequest() const { return urlRequest_; }
    void setUrlRequest(std::optional<platform::HttpRequest> request) { urlRequest_ = std::move(request); }

    std::shared_ptr<WebViewController> viewController() const;

    // Loads the screen's page, or shows its banner when the device is offline.
    virtual void loadWebView();
    // A new configuration for the screen's web view; clears the stored site data.
    virtual std::shared_ptr<platform::WebView::Configuration> getWebViewConfiguration(const std::string& url);

protected:
    // The carrier's OAuth client, a new one for each question.
    virtual std::shared_ptr<OAuthInteractor> makeOAuthClient() const;

private:
    // The cookies the script sets for a token, and the header's value.
    static std::map<std::string, std::string> sessionCookies(const std::string& token);
    static std::string sessionCookieHeader(const std::string& token);
    // Whether a link is an https page of the carrier's web domains.
    static bool isSessionPage(const std::string& url);

    std::optional<platform::HttpRequest> urlRequest_;
    unsigned long long loadCount_ = 0;
};

} // namespace veltro
