#include "CorvanaApp/Carrier/Presentation/WebView/WebViewManager.hpp"

#include "Platform/UI/Application.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace veltro {

namespace {

// A phone, text or mail link of a page ("Call us", "Write to us"): the
// system's to open, not the web view's. The web view loads only web pages,
// so such a link allowed to it ends as a failed load, and the screen would
// put the connection banner in place of the page that is shown.
bool webViewLinkForTheSystem(const std::string& link) {
    const auto colon = link.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = link.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 4> kSystemSchemes{"tel", "telprompt", "sms", "mailto"};
    return std::find(kSystemSchemes.begin(), kSystemSchemes.end(), scheme) != kSystemSchemes.end();
}

} // namespace

void WebViewManager::decidePolicy(platform::WebView&, const platform::WebView::NavigationAction& action,
                                  std::function<void(platform::WebView::Policy)> decisionHandler) {
    using Policy = platform::WebView::Policy;
    if (!action.url) {
        decisionHandler(Policy::cancel);
        return;
    }
    const std::string& link = *action.url;
    auto reporter = delegate();
    if (link.find(EXPIRED_SESSION_URL) != std::string::npos) {
        if (reporter) {
            reporter->activityIndicator(false);
            reporter->handleErrorResponse();
        }
        decisionHandler(Policy::cancel);
        return;
    }
    if (link.find(WEB_CANCEL_BUTTON_PRESSED_URL) != std::string::npos) {
        if (reporter) reporter->closeWebView();
        decisionHandler(Policy::cancel);
        return;
    }
    // Only a link the person follows in the page itself: a frame that names
    // one as it loads does not dial or write on its own.
    if (action.mainFrame && webViewLinkForTheSystem(link)) {
        platform::Application::shared()->open(link);
        decisionHandler(Policy::cancel);
        return;
    }
    showDebugMessage("WebView URL: " + link);
    decisionHandler(Policy::allow);
}

void WebViewManager::didStartProvisionalNavigation(platform::WebView&) {
    if (auto reporter = delegate()) reporter->activityIndicator(true);
}

void WebViewManager::didFailProvisionalNavigation(platform::WebView&, const platform::WebView::Error& error) {
    if (auto reporter = delegate()) {
        reporter->activityIndicator(false);
        reporter->handleErrorResponse();
    }
    showDebugMessage(error.message);
}

void WebViewManager::didFinish(platform::WebView& webView) {
    if (auto reporter = delegate()) {
        reporter->webViewDidFinish(webView);
        reporter->activityIndicator(false);
    }
}

void WebViewManager::didFail(platform::WebView& webView, const platform::WebView::Error& error) {
    auto reporter = delegate();
    if (!reporter) return;
    reporter->activityIndicator(false);
    if (!webView.isLoading()) reporter->handleErrorResponse();
    // The failing address the web engine reports (what a failure's user
    // information holds under its failing-URL key) must be the abort link whole.
    if (error.failingURL && *error.failingURL == WEB_CANCEL_BUTTON_PRESSED_URL) reporter->closeWebView();
}

} // namespace veltro
