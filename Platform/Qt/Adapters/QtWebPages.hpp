#pragma once

#include "Platform/Net/HttpTransport.hpp"
#include "Platform/UI/WebView.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"

#include <QUrl>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

// The web views' pages as the web engine's module makes them. The module is
// loaded when the first web view is shown (QtWebEngineModule), so a program
// that never shows one never maps the engine. Only this header's plain data
// and callbacks cross: the module needs nothing of the program but Qt.
class QtWebPages {
public:
    // What a page asks of the web view it shows.
    struct Host {
        // The header fields the web view sent for that address (none when it sent nothing).
        std::function<HttpHeaders(const QUrl& address)> headersFor;
        // The web views' cookie jar.
        std::function<std::vector<WebsiteDataStore::Cookie>()> cookies;
        // A main-frame navigation the page was asked to make: the web view
        // decides and loads it (back in its history when `back`).
        std::function<void(const QUrl& address, bool back)> navigate;
    };
    // The web view's state, copied onto its page.
    struct State {
        int width = 0;  // 0: no frame yet
        int height = 0;
        std::optional<std::string> address;
        const std::vector<std::string>& evaluatedScripts;
    };

    virtual ~QtWebPages() = default;

    // A page inside `parent` with the configuration's document scripts.
    virtual QWidget* create(QWidget* parent, const std::vector<WebView::UserScript>& scripts, Host host) = 0;
    // Loads the web view's address when it changed and runs the scripts the web
    // view evaluated that the page has not run yet, once its document has loaded:
    // the page fetches its document itself, so what the web view's scripts did to
    // theirs (those evaluated before the page existed too) is done to this one.
    virtual void apply(QWidget* page, const State& state) = 0;

    // Whether two addresses name the same page (dot segments and a trailing slash aside).
    static bool sameAddress(const QUrl& a, const QUrl& b) {
        return a.adjusted(QUrl::NormalizePathSegments | QUrl::StripTrailingSlash) ==
               b.adjusted(QUrl::NormalizePathSegments | QUrl::StripTrailingSlash);
    }
};

} // namespace platform

// The module's one entry point: its pages (they live as long as the program).
extern "C" platform::QtWebPages* veltroWebPages();
