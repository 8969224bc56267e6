#include "Platform/Qt/WebEngine/QtWebEnginePages.hpp"

#include "Platform/Qt/QtKeyboardFocus.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonDocument>
#include <QNetworkCookie>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

QString webText(const std::string& text) { return QString::fromStdString(text); }

// On Linux the engine keeps its pages out of the accessibility tree unless told
// otherwise before it starts: a screen reader would find an empty document. Told
// so, it builds the tree only while a screen reader listens. A value the person
// set stays.
void exposePagesToScreenReaders() {
    static const char* const kVariable = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";
    if (!qEnvironmentVariableIsSet(kVariable)) qputenv(kVariable, "1");
}

// The engine's view draws through Qt Quick. With a GPU scene graph the view
// is a texture the window must compose in GL, and Qt gives a shown window a
// GL surface only by destroying its X window and making a new one as the view
// is put in it: a new window id, without its maximised state or the keyboard.
// Drawn by Qt Quick's software renderer the view paints into the window's own
// buffer as every other widget does, and the window the person has stays; the
// engine composes its pages in software. Chosen before the first Qt Quick
// window, which the first page makes.
void drawPagesInTheWindowsBuffer() {
    static const bool chosen = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    (void)chosen;
}

// One profile for every page, kept in memory only: what a page stores lives
// as long as the program, as the web views' jar does.
QWebEngineProfile& webPageProfile() {
    static auto* profile = new QWebEngineProfile(QCoreApplication::instance());
    return *profile;
}

// A script limited to https pages of some domains runs only there.
QString scriptSource(const WebView::UserScript& script) {
    if (!script.httpsDomains) return webText(script.source);
    QJsonArray domains;
    for (const auto& domain : *script.httpsDomains) domains.append(webText(domain));
    const QString list = QString::fromUtf8(QJsonDocument(domains).toJson(QJsonDocument::Compact));
    return "if (location.protocol === 'https:' && " + list +
           ".some(function (d) { d = d.toLowerCase().replace(/^\\./, ''); var h = location.hostname.toLowerCase();"
           " return h === d || h.endsWith('.' + d); })) {\n" +
           webText(script.source) + "\n}";
}

// Adds the header fields the web view sent for the page it shows to the main
// frame's request for that address (cookies come from the cookie store).
class HeaderInterceptor final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void expect(const QUrl& url, HttpHeaders headers) {
        url_ = url;
        headers_ = std::move(headers);
    }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame) return;
        if (url_.isEmpty() || !QtWebPages::sameAddress(info.requestUrl(), url_)) return;
        for (const auto& [name, value] : headers_) {
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower == "cookie" || lower == "host" || lower == "content-length") continue;
            info.setHttpHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        }
    }

private:
    QUrl url_;
    HttpHeaders headers_;
};

// The page of one web view: it loads only the address the web view holds and
// hands every other main-frame navigation back to it.
class WebViewPage final : public QWebEnginePage {
public:
    WebViewPage(QWidget* owner, QtWebPages::Host host)
        : QWebEnginePage(&webPageProfile(), owner), host_(std::move(host)), interceptor_(this) {
        setUrlRequestInterceptor(&interceptor_);
        connect(this, &QWebEnginePage::loadFinished, this, &WebViewPage::documentLoaded);
    }

    void show(const std::optional<std::string>& address) {
        if (!address) return;
        const QUrl target(webText(*address));
        if (!shown_.isEmpty() && QtWebPages::sameAddress(target, shown_)) return;
        feedCookies();
        interceptor_.expect(target, host_.headersFor ? host_.headersFor(target) : HttpHeaders{});
        shown_ = target;
        loaded_ = false;
        load(target);
    }

    // The scripts the web view evaluated; those the page has not run yet run
    // now, or once the document loading has arrived.
    void runEvaluated(const std::vector<std::string>& scripts) {
        evaluated_ = scripts;
        if (loaded_) runPending();
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (!isMainFrame || type == NavigationTypeRedirect) return true;
        if (!shown_.isEmpty() && QtWebPages::sameAddress(url, shown_) && type != NavigationTypeBackForward) return true;
        // The web view decides, loads, and the page follows it.
        if (host_.navigate) host_.navigate(url, type == NavigationTypeBackForward);
        return false;
    }

private:
    void documentLoaded(bool) {
        loaded_ = true;
        runPending();
    }
    void runPending() {
        for (; ran_ < evaluated_.size(); ++ran_) runJavaScript(webText(evaluated_[ran_]));
    }

    void feedCookies() {
        auto* store = profile()->cookieStore();
        store->deleteAllCookies();
        if (!host_.cookies) return;
        for (const auto& cookie : host_.cookies()) {
            QNetworkCookie shown(QByteArray::fromStdString(cookie.name), QByteArray::fromStdString(cookie.value));
            shown.setDomain(webText(cookie.domain));
            shown.setPath("/");
            shown.setSecure(cookie.secure);
            std::string host = cookie.domain;
            if (!host.empty() && host.front() == '.') host.erase(0, 1);
            store->setCookie(shown, QUrl(webText((cookie.secure ? "https://" : "http://") + host + "/")));
        }
    }

    QtWebPages::Host host_;
    HeaderInterceptor interceptor_;
    QUrl shown_;
    bool loaded_ = false;
    std::vector<std::string> evaluated_;
    std::size_t ran_ = 0;
};

// Tells a screen reader the page's document under `view` has the keys (there is
// none before the engine has built it, or while no reader listens). The engine's own
// accessible classes have no type information outside its library, which the
// sanitizer's check of a virtual call would take for a bad object.
__attribute__((no_sanitize("vptr"))) void sayDocumentFocused(QWidget* view) {
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; shown && i < shown->childCount(); ++i) {
        QAccessibleInterface* child = shown->child(i);
        if (child && (child->role() == QAccessible::WebDocument || child->role() == QAccessible::Document)) {
            QAccessibleEvent focus(view, QAccessible::Focus);
            focus.setChild(i);
            QAccessible::updateAccessibility(&focus);
            return;
        }
    }
}

// The page's view takes the web view's frame as its natural size. When the
// keys come into the page, a screen reader is told the page's document has
// them: the widget holding the keys inside the view is a bare drawing surface
// it would say nothing of; the document says the page's title and leads to its text.
class WebPageWidget final : public QWebEngineView {
public:
    explicit WebPageWidget(QWidget* parent) : QWebEngineView(parent) {
        // Tab and Shift+Tab go through the page's links and fields first.
        setProperty(QtKeyboardFocus::kTabsInside, true);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            const bool entered = now && isAncestorOf(now) && !(old && isAncestorOf(old));
            if (!entered || !QAccessible::isActive()) return;
            // After the surface's own focus event, which the reader hears first.
            QTimer::singleShot(0, this, [view = QPointer<WebPageWidget>(this)] {
                if (view && view->isAncestorOf(QApplication::focusWidget())) sayDocumentFocused(view);
            });
        });
    }
    QSize natural;
    QSize sizeHint() const override { return natural.isValid() ? natural : QSize(390, 600); }

protected:
    // The page has no link or field left that way (the engine hands the
    // focus on): the window's own order goes on from the page, as the key
    // would take it from any other control.
    bool focusNextPrevChild(bool next) override {
        QWidget* from = QApplication::focusWidget();
        if (!from || (from != this && !isAncestorOf(from))) from = this;
        setProperty(QtKeyboardFocus::kTabsInside, false);
        QKeyEvent key(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab, next ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(from, &key);
        setProperty(QtKeyboardFocus::kTabsInside, true);
        return true;
    }
};

// While a screen reader listens, Down and Up go through the page's headings,
// paragraphs and list items, each taking the keys: the reader says what it
// reaches, as it says a control, in place of the page scrolling under it. Qt's
// bridge gives the page's objects nothing that names the engine, so the
// reader reads them as the window's other objects, by the focus, having no
// caret of its own to move through a page; a link or a field keeps its own keys.
constexpr const char* kReadByArrows = R"JS(
(function () {
  var kinds = 'h1,h2,h3,h4,h5,h6,p,li,dt,dd,blockquote,td,th,caption,figcaption,pre';
  function readable(node) {
    if (!node.textContent.trim()) return false;
    var style = window.getComputedStyle(node);
    return style.display !== 'none' && style.visibility !== 'hidden';
  }
  function blocks() { return Array.prototype.filter.call(document.querySelectorAll(kinds), readable); }
  document.addEventListener('keydown', function (event) {
    if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    var at = document.activeElement;
    if (at && at !== document.body && at.matches('input,textarea,select,[contenteditable=""],[contenteditable="true"]')) return;
    var list = blocks();
    if (!list.length) return;
    var index = list.indexOf(at);
    if (index < 0 && at && at !== document.body) {
      for (var i = 0; i < list.length; ++i) {
        if (at.compareDocumentPosition(list[i]) & Node.DOCUMENT_POSITION_FOLLOWING) { index = i - 1; break; }
      }
    }
    var next = event.key === 'ArrowDown' ? index + 1 : Math.max(index - 1, 0);
    if (next >= list.length) return;
    event.preventDefault();
    var block = list[next];
    if (!block.hasAttribute('tabindex')) block.setAttribute('tabindex', '-1');
    // A heading is named by its words; a paragraph is not, and the reader
    // says a focused object by its name: its words are its name.
    if (!/^H[1-6]$/.test(block.tagName) && !block.hasAttribute('aria-label')) {
      block.setAttribute('aria-label', block.textContent.replace(/\s+/g, ' ').trim());
    }
    block.focus();
  }, true);
})();
)JS";

QWebEngineScript readByArrowsScript() {
    QWebEngineScript shown;
    shown.setName("veltro-read-by-arrows");
    shown.setSourceCode(QString::fromUtf8(kReadByArrows));
    shown.setInjectionPoint(QWebEngineScript::DocumentReady);
    shown.setWorldId(QWebEngineScript::ApplicationWorld);
    shown.setRunsOnSubFrames(false);
    return shown;
}

QWebEngineScript documentScript(const WebView::UserScript& script, int index) {
    QWebEngineScript shown;
    shown.setName(QString("veltro-user-script-%1").arg(index));
    shown.setSourceCode(scriptSource(script));
    shown.setInjectionPoint(QWebEngineScript::DocumentCreation);
    shown.setWorldId(QWebEngineScript::MainWorld);
    shown.setRunsOnSubFrames(!script.mainFrameOnly);
    return shown;
}

} // namespace

QWidget* QtWebEnginePages::create(QWidget* parent, const std::vector<WebView::UserScript>& scripts, Host host) {
    exposePagesToScreenReaders();  // before the first page starts the engine
    drawPagesInTheWindowsBuffer();
    auto* widget = new WebPageWidget(parent);
    auto* page = new WebViewPage(widget, std::move(host));
    int index = 0;
    for (const auto& script : scripts) page->scripts().insert(documentScript(script, index++));
    if (QAccessible::isActive()) page->scripts().insert(readByArrowsScript());
    widget->setPage(page);
    return widget;
}

void QtWebEnginePages::apply(QWidget* widget, const State& state) {
    auto* shown = static_cast<WebPageWidget*>(widget);
    if (state.width > 0 && state.height > 0) {
        shown->natural = QSize(state.width, state.height);
        shown->updateGeometry();
    }
    auto* page = static_cast<WebViewPage*>(shown->page());
    page->show(state.address);
    page->runEvaluated(state.evaluatedScripts);
}

} // namespace platform

extern "C" __attribute__((visibility("default"))) platform::QtWebPages* veltroWebPages() {
    static platform::QtWebEnginePages pages;
    return &pages;
}
