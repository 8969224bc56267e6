#include "CorvanaApp/Carrier/Presentation/WebView/WebViewManager.hpp"

#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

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
