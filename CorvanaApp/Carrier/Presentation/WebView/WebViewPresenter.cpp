#include "CorvanaApp/Carrier/Presentation/WebView/WebViewPresenter.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/AnalyticsLayer/VeltroAnalyticsManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CookieUtils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Data/Connectivity/DataConnectionResolver.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {

namespace {

constexpr double kWebRequestTimeout = 30;
// A page is a screen's load: the person waits for it whole no longer than this.
constexpr double kWebRequestDeadline = 45;

} // namespace

std::shared_ptr<WebViewController> WebViewPresenter::viewController() const {
    return std::dynamic_pointer_cast<WebViewController>(viewControllerObject());
}

std::shared_ptr<OAuthInteractor> WebViewPresenter::makeOAuthClient() const {
    return std::make_shared<OAuthInteractor>();
}

std::map<std::string, std::string> WebViewPresenter::sessionCookies(const std::string& token) {
    std::map<std::string, std::string> cookies{{"access_token", token},
                                               {"webview", "true"},
                                               {"os", "ios"},
                                               {"Splash", "true"},
                                               {"puid", rizirara::AccountsInteractor().getCurrentAccountId()}};
    if (VeltroAnalyticsManager::shouldSendAnalyticsId()) cookies["analyticsid"] = VeltroCommonUtils::getAnalyticsId();
    return cookies;
}

std::string WebViewPresenter::sessionCookieHeader(const std::string& token) {
    return "access_token=" + token + ";webview=true;Splash=true;puid=" +
           rizirara::AccountsInteractor().getCurrentAccountId();
}

// The session header goes only to the carrier's own https pages (the domains
// the cookie script serves): a link to any other site would carry the
// person's access token to it.
bool WebViewPresenter::isSessionPage(const std::string& url) {
    return CookieUtils::cookieDomain(url, BuildSettings::current().webViewCookieDomains()).has_value();
}

std::shared_ptr<platform::WebView::Configuration> WebViewPresenter::getWebViewConfiguration(const std::string& url) {
    platform::WebsiteDataStore::defaultStore().removeAllData();
    auto configuration = std::make_shared<platform::WebView::Configuration>();
    makeOAuthClient()->getAccessToken([configuration, url](std::optional<std::string> token) {
        if (!token) return;
        const std::string script = CookieUtils::getJSCookiesString(url, sessionCookies(*token));
        if (script.empty()) return;
        // Only the main frame of the carrier's https pages runs it: a frame of
        // another site embedded in a page would otherwise be handed the token.
        configuration->userScripts = {
            platform::WebView::UserScript{script, true, BuildSettings::current().webViewCookieDomains()}};
    });
    return configuration;
}

void WebViewPresenter::loadWebView() {
    auto screen = viewController();
    if (!screen || !screen->url()) return;
    const auto link = HttpURL::parse(*screen->url());
    if (!link || !link->scheme() || link->host().empty()) return;
    if (!DataConnectionResolver::sharedInstance().isConnectedToInternet()) {
        screen->displayConnectionError();
        return;
    }
    platform::HttpRequest request;
    request.url = AnalyticsDataManager::sharedInstance().getAnalyticsURL(*screen->url());
    request.timeoutSeconds = kWebRequestTimeout;
    request.deadlineSeconds = kWebRequestDeadline;
    // The request is not marked to handle cookies; a request here has no
    // such switch: the web view that loads it keeps its own cookies.
    urlRequest_ = request;
    const bool sessionPage = isSessionPage(request.url);
    const auto load = ++loadCount_;
    std::weak_ptr<WebViewPresenter> weak = std::static_pointer_cast<WebViewPresenter>(shared_from_this());
    // The page waits for the token, so it never starts without the session.
    makeOAuthClient()->getAccessToken([weak, request, sessionPage, load](std::optional<std::string> token) mutable {
        auto presenter = weak.lock();
        if (!presenter || load != presenter->loadCount_) return;
        if (token && sessionPage) request.headers.emplace_back("Cookie", sessionCookieHeader(*token));
        presenter->urlRequest_ = request;
        auto screen = presenter->viewController();
        if (screen && screen->webView()) screen->webView()->load(request);
    });
}

} // namespace veltro
