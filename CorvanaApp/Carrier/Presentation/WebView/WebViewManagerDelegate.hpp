#pragma once

namespace platform {
class WebView;
}

namespace veltro {

// What the web view's navigation manager reports to its screen.
class WebViewManagerDelegate {
public:
    virtual ~WebViewManagerDelegate() = default;
    // True: a load starts; false: a load has ended, well or badly.
    virtual void activityIndicator(bool show) = 0;
    // The page cannot be shown.
    virtual void handleErrorResponse() = 0;
    // The page asked to close the web screen.
    virtual void closeWebView() = 0;
    // A page has finished loading.
    virtual void webViewDidFinish(platform::WebView& webview) = 0;
};

} // namespace veltro
