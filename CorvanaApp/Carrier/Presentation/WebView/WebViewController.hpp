#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewManagerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class WebView;
}

namespace veltro {

class ConnectionFailedAlertView;
class WebViewManager;
class WebViewPresenter;

// The in-app web page: the link it loads, its title and a script run in each
// page that has finished, set before it is pushed. Shows the loading
// indicator while no page is shown, the connection banner when a page cannot
// be shown, and walks back through the page history before it leaves.
class WebViewController : public AppBaseViewController, public WebViewManagerDelegate {
public:
    // The storyboard's scene: the screen with its presenter and navigation manager.
    static std::shared_ptr<WebViewController> makeScene();

    // Read only, not settable: the screen makes both
    // (createWebView, createErrorView) and places them in its view; one set
    // from outside would be in no view and never shown.
    std::shared_ptr<platform::WebView> webView() const { return webView_; }
    std::shared_ptr<ConnectionFailedAlertView> errorView() const { return errorView_; }
    const std::optional<std::string>& url() const { return url_; }
    // A link's non-ASCII characters (a search for "señal", a letter kept
    // unencoded as a link's text is made) are stored as the UTF-8 escapes a
    // browser sends for them; the rest of the link stays as it is.
    void setUrl(std::optional<std::string> url);
    const std::optional<std::string>& pageTitle() const { return pageTitle_; }
    void setPageTitle(std::optional<std::string> title) { pageTitle_ = std::move(title); }
    const std::optional<std::string>& script() const { return script_; }
    void setScript(std::optional<std::string> script) { script_ = std::move(script); }

    std::shared_ptr<WebViewPresenter> presenter() const;
    std::shared_ptr<WebViewManager> viewManager() const;
    // The scene holds the manager; the screen reaches it as its view manager.
    void setSceneViewManager(std::shared_ptr<WebViewManager> manager);

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;

    virtual void createWebView();
    virtual void createErrorView();
    virtual void initialize();
    virtual void backButtonClicked();
    virtual void displayConnectionError();

    void activityIndicator(bool show) override;
    void handleErrorResponse() override;
    void closeWebView() override;
    void webViewDidFinish(platform::WebView& webview) override;

    // Seconds between a finished page and its script.
    static constexpr double kScriptDelay = 0.05;

private:
    std::optional<std::string> url_;
    std::optional<std::string> pageTitle_;
    std::optional<std::string> script_;
    std::shared_ptr<platform::WebView> webView_;
    std::shared_ptr<ConnectionFailedAlertView> errorView_;
    std::shared_ptr<WebViewManager> sceneViewManager_;
};

} // namespace veltro
