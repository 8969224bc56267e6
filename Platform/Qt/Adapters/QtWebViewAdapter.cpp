/*
 * Shows a web view through a page made by the web engine's module, and hands that page callbacks
 * to ask its web view for headers, cookies and navigation. create builds the page once, and apply
 * then copies size, address and evaluated scripts onto it. apply also records on the widget
 * whether it should fill its screen, which fillsRoom reads back.
 */
#include "Platform/Qt/Adapters/QtWebViewAdapter.hpp"

#include "Platform/Qt/Adapters/QtWebPages.hpp"
#include "Platform/Qt/QtWebEngineModule.hpp"
#include "Platform/UI/WebView.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"

#include <QSizePolicy>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

// What the page asks of its web view; nothing once the web view is gone.
QtWebPages::Host hostFor(const std::shared_ptr<WebView>& shown) {
    // The callbacks go to the page, so they hold the web view weakly; a strong pointer would keep
    // it alive as long as they exist.
    std::weak_ptr<WebView> weak = shown;
    QtWebPages::Host host;
    host.headersFor = [weak](const QUrl& address) {
        auto webView = weak.lock();
        if (!webView) return HttpHeaders{};
        const auto& requests = webView->requests();
        // Searched from the back, so when an address occurs twice the later entry's headers are
        // used.
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (QtWebPages::sameAddress(QUrl(QString::fromStdString(it->url)), address)) return it->headers;
        }
        return HttpHeaders{};
    };
    host.cookies = [] { return WebsiteDataStore::defaultStore().allCookies(); };
    host.navigate = [weak](const QUrl& address, bool back) {
        auto webView = weak.lock();
        if (!webView) return;
        // A back request with no history to go back to is followed as an ordinary link.
        if (back && webView->canGoBack()) webView->goBack();
        else webView->followLink(address.toString().toStdString());
    };
    return host;
}

constexpr const char* kFillsRoomProperty = "veltroWebViewFillsRoom";

} // namespace

bool QtWebViewAdapter::fillsScreen(const View& view) {
    if (!dynamic_cast<const WebView*>(&view) || view.layoutHints().height) return false;
    auto superview = view.superview();
    if (!superview || !superview->owningViewController()) return false;
    const Rect frame = view.frame();
    // A height of 0 means not laid out yet and counts as filling. In a superview 800 tall, a frame
    // at y 0 fills with height 800 but not with 760.
    return frame.y <= 0 && (frame.height <= 0 || frame.height >= superview->frame().height);
}

bool QtWebViewAdapter::fillsRoom(const QWidget* widget) {
    return widget && widget->property(kFillsRoomProperty).toBool();
}

// Without the engine's module the web view shows as an empty page area (the
// loader said why in the system log).
QWidget* QtWebViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* parent) const {
    auto webView = std::static_pointer_cast<WebView>(view);
    auto* pages = QtWebEngineModule::pages().pages;
    if (pages == nullptr) return new QWidget(parent);
    static const std::vector<WebView::UserScript> none;
    const auto configuration = webView->configuration();
    return pages->create(parent, configuration ? configuration->userScripts : none, hostFor(webView));
}

void QtWebViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    const bool fills = fillsScreen(*view);
    // An unset property reads as false, so a new widget that does not fill is left alone, and the
    // layout is disturbed only on a change.
    if (fills != fillsRoom(widget)) {
        widget->setProperty(kFillsRoomProperty, fills);
        // Ignored makes the layout disregard the page's own height hint and give it what room
        // there is.
        widget->setSizePolicy(widget->sizePolicy().horizontalPolicy(), fills ? QSizePolicy::Ignored : QSizePolicy::Preferred);
        widget->updateGeometry();
    }
    auto* pages = QtWebEngineModule::pages().pages;
    // The sizing above has already been done, so an empty page area takes the same room.
    if (pages == nullptr) return;
    auto webView = std::static_pointer_cast<WebView>(view);
    const auto frame = webView->frame();
    pages->apply(widget, QtWebPages::State{static_cast<int>(frame.width), static_cast<int>(frame.height),
                                           webView->url(), webView->evaluatedScripts()});
}

} // namespace platform
