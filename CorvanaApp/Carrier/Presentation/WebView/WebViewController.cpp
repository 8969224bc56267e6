/*
 * Runs a screen around one web view, its connection banner and a back button of its own. The link
 * must be set before the view loads, because createWebView() reads it once, from viewDidLoad().
 * The presenter then starts the page, and the navigation manager reports the load back through
 * activityIndicator(), handleErrorResponse(), closeWebView() and webViewDidFinish(). The web view
 * stays null when there is no usable link, so the methods here check it before use.
 */
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/ConnectionFailedAlertView.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewPresenter.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Text/PercentEncoding.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/WebView.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {

std::shared_ptr<WebViewController> WebViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<WebViewController>();
    screen->setPresenterObject(std::make_shared<WebViewPresenter>());
    screen->setSceneViewManager(std::make_shared<WebViewManager>());
    return screen;
}

std::shared_ptr<WebViewPresenter> WebViewController::presenter() const {
    return std::dynamic_pointer_cast<WebViewPresenter>(presenterObject());
}

std::shared_ptr<WebViewManager> WebViewController::viewManager() const {
    return std::dynamic_pointer_cast<WebViewManager>(viewManagerObject());
}

// The argument is moved into the member first, so the base class must be given the member: the
// moved-from argument is null by then.
void WebViewController::setSceneViewManager(std::shared_ptr<WebViewManager> manager) {
    sceneViewManager_ = std::move(manager);
    setViewManagerObject(sceneViewManager_);
}

std::optional<std::string> WebViewController::navigationTitle() {
    return pageTitle_ ? pageTitle_ : AppBaseViewController::navigationTitle();
}

void WebViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    createWebView();
    createErrorView();
    initialize();
    // Loading has to follow initialize(). When the device is offline loadWebView() shows the
    // banner at once, and a later initialize() would hide it again.
    if (auto loader = presenter()) loader->loadWebView();
    if (auto manager = viewManager()) {
        manager->setDelegate(std::dynamic_pointer_cast<WebViewController>(shared_from_this()));
    }
    if (VeltroCommon::shared()->isQAMode() && !OAuthInteractor().hasValidSession()) {
        createOverflowIcon(false, false);
    }
}

void WebViewController::setUrl(std::optional<std::string> url) {
    if (url) {
        // The test names the bytes kept as they are. In "señal" the ñ is the two bytes C3 B1, both
        // above 7F, so the result is "se%C3%B1al". A percent sign is ASCII and is kept, so a link
        // already escaped is not escaped twice.
        url = platform::PercentEncoding::encode(*url, [](unsigned char c) { return c < 0x80; });
    }
    url_ = std::move(url);
}

void WebViewController::createWebView() {
    auto loader = presenter();
    if (!loader || !url_) return;
    // A valid link here is an absolute one, with its scheme and host: a web
    // view holds no page a relative path or a bare word could be resolved
    // against, so such a link would only end in the connection banner, as
    // if the network had failed, where the fault is the link's.
    const auto link = HttpURL::parse(*url_);
    // WebViewPresenter::loadWebView() makes the same test, so a refused link starts no request and
    // brings up no banner. Keep the two in step.
    if (!link || !link->scheme() || link->host().empty()) return;
    auto configuration = loader->getWebViewConfiguration(*url_);
    const auto bounds = view()->frame();
    webView_ = std::make_shared<platform::WebView>(platform::Rect{0, 0, 0, bounds.height}, configuration);
    webView_->setFrame({0, 0, bounds.width, bounds.height});
    view()->addSubview(webView_);
    webView_->setNavigationDelegate(viewManager());
    webView_->setAllowsLinkPreview(false);
}

void WebViewController::createErrorView() {
    std::weak_ptr<WebViewPresenter> weak = presenter();
    errorView_ = ConnectionFailedAlertView::make("", [weak] {
        if (auto loader = weak.lock()) loader->loadWebView();
    });
    view()->addSubview(errorView_);
}

void WebViewController::initialize() {
    if (webView_) webView_->setHidden(true);
    if (errorView_) errorView_->setHidden(true);
    navigationItem().setHidesBackButton(true);
    std::weak_ptr<ViewController> weak = weak_from_this();
    // The button belongs to this screen's navigation item, so a strong pointer in its closure
    // would keep the screen alive through its own button.
    navigationItem().setLeftBarButtonItem(UIUtil::backArrowButton([weak] {
        if (auto screen = std::dynamic_pointer_cast<WebViewController>(weak.lock())) screen->backButtonClicked();
    }));
}

// The indicator shows only while the web view is hidden, as on the first load or after the banner.
// If a link is followed on a visible page, show is true but isHidden() is false: control falls
// through, the indicator goes off and the old page stays in view until the new one replaces it.
void WebViewController::activityIndicator(bool show) {
    if (!webView_) return;
    auto loader = presenter();
    if (show && webView_->isHidden()) {
        if (loader) loader->indicateLoading();
        webView_->setHidden(true);
        if (errorView_) errorView_->setHidden(true);
        return;
    }
    if (loader) loader->indicateNotLoading();
    // This also uncovers the web view after a failed load. The manager therefore calls
    // handleErrorResponse() after activityIndicator(false); in the reverse order the banner would
    // be hidden again.
    webView_->setHidden(false);
    if (errorView_) errorView_->setHidden(true);
}

void WebViewController::displayConnectionError() {
    if (auto loader = presenter()) loader->indicateNotLoading();
    if (webView_) webView_->setHidden(true);
    if (errorView_) errorView_->setHidden(false);
}

void WebViewController::handleErrorResponse() { displayConnectionError(); }

void WebViewController::closeWebView() { popVC(true); }

// With page B opened from page A, the first tap returns to A and the second, with no history left,
// pops the screen.
void WebViewController::backButtonClicked() {
    if (webView_ && webView_->canGoBack()) {
        webView_->goBack();
        return;
    }
    popVC(true);
}

void WebViewController::webViewDidFinish(platform::WebView&) {
    std::weak_ptr<ViewController> weak = weak_from_this();
    platform::DispatchQueue::main()->asyncAfter(kScriptDelay, [weak] {
        auto screen = std::dynamic_pointer_cast<WebViewController>(weak.lock());
        // The script is read when the delay ends, not when the page finishes, so one set in
        // between is the one that runs. The weak pointer lets a screen closed during the delay go
        // away, and then nothing runs.
        if (screen && screen->script_ && screen->webView_) screen->webView_->evaluateJavaScript(*screen->script_);
    });
}

} // namespace veltro
