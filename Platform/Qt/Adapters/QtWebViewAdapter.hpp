#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Web views as web engine pages. The headless web view stays in charge: it
// decides and loads every main-frame navigation through the transport, and
// the page shows what it holds. The page gets the cookies of the web views'
// jar, the configuration's scripts when a document is created and the header
// fields the web view sent for that address; a link the page follows goes
// back to the web view, so the same navigation delegate allows or cancels it.
// Scripts the web view evaluates run in the page. The pages come from the web
// engine's module, loaded when the first web view is shown (QtWebEngineModule).
class QtWebViewAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    // A page belongs to its web view: never handed to another.
    bool reusable() const override { return false; }
    // A web view pinned to its screen's edges (at the top of the screen's
    // view, as tall as it, no height of its own) takes the room the window
    // gives the screen, as the screen's own scrolling content.
    static bool fillsScreen(const View& view);
    static bool fillsRoom(const QWidget* widget);
};

} // namespace platform
