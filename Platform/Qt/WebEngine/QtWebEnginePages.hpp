#pragma once

#include "Platform/Qt/Adapters/QtWebPages.hpp"

namespace platform {

// The web engine's pages: one web engine view and page per web view, in one
// profile kept in memory only. The page loads only the address its web view
// holds and hands every other main-frame navigation back to it, so the web
// view's navigation delegate allows or cancels it. The page gets the cookies
// of the web views' jar, the configuration's scripts when a document is
// created and the header fields the web view sent for that address; scripts
// the web view evaluates run in the page. Built as a module of its own, which
// links the engine.
class QtWebEnginePages final : public QtWebPages {
public:
    QWidget* create(QWidget* parent, const std::vector<WebView::UserScript>& scripts, Host host) override;
    void apply(QWidget* page, const State& state) override;
};

} // namespace platform
