#pragma once

#include <memory>

#include "CorvanaApp/Carrier/Presentation/WebView/WebViewManagerDelegate.hpp"
#include "Platform/UI/WebView.hpp"
#include "VeltroUICommon/Managers/BaseViewManager.hpp"

namespace veltro {

// The in-app web view's navigation delegate: reports loads to the screen and
// stops two navigations before they happen: the web site's sign-out page (the
// web session has ended: the screen shows its banner) and the application's
// abort link (the page asks to close the screen). A phone, text or mail link
// the person follows goes to the system instead of the web view. Everything
// else is allowed.
// Server certificates are checked by the transport, which never skips it; an
// untrusted server fails the load like any other failure.
class WebViewManager : public veltroui::BaseViewManager, public platform::WebView::NavigationDelegate {
public:
    static constexpr const char* WEB_CANCEL_BUTTON_PRESSED_URL = "veltroorvy://home?reg=abort";
    static constexpr const char* EXPIRED_SESSION_URL = "logout.fcc";

    // Held weakly: the screen owns this manager.
    std::shared_ptr<WebViewManagerDelegate> delegate() const { return delegate_.lock(); }
    virtual void setDelegate(const std::shared_ptr<WebViewManagerDelegate>& delegate) { delegate_ = delegate; }

    void decidePolicy(platform::WebView& webView, const platform::WebView::NavigationAction& action,
                      std::function<void(platform::WebView::Policy)> decisionHandler) override;
    void didStartProvisionalNavigation(platform::WebView& webView) override;
    void didFailProvisionalNavigation(platform::WebView& webView, const platform::WebView::Error& error) override;
    void didFinish(platform::WebView& webView) override;
    void didFail(platform::WebView& webView, const platform::WebView::Error& error) override;

private:
    std::weak_ptr<WebViewManagerDelegate> delegate_;
};

} // namespace veltro
