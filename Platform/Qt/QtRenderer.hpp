#pragma once

#include <cstddef>
#include <memory>
#include <string>

class QImage;
class QWidget;

namespace platform {

class View;
class Window;

// Mirrors a window's screens into Qt widgets. The renderer walks the view tree
// and draws the window's chrome (navigation bar, tab bar, presented screens and
// alerts over the screen); each kind of view has an adapter of its own
// (Adapters/, found through QtViewAdapters) that makes its widget, copies the
// view's state onto it and hands clicks and keystrokes back through the same
// drivers the tests use. An update touches only what changed since the last
// pass (views are compared by revision). Widgets are made inside their parent
// and shown once placed; only rows in sight have widgets, and views built
// anew in place of ones that are gone take the gone ones' widgets when the
// trees have the same shape (everything applied to them afresh).
class QtRenderer {
public:
    struct Stats {
        std::size_t widgetsCreated = 0;
        std::size_t widgetsRefreshed = 0;
        // Widgets that went on to show another view of the same shape.
        std::size_t widgetsReused = 0;
        std::size_t chromeBuilds = 0;
    };

    // The bound of Qt's pixmap cache while a renderer runs, in kilobytes: none,
    // so the style draws each panel afresh (see the constructor).
    static constexpr int kPixmapCacheKilobytes = 0;

    explicit QtRenderer(std::shared_ptr<Window> window);
    // Sets what the renderer needs in the process's environment. Setting a
    // variable can move the environment while another thread reads it, so a
    // program with threads of its own calls this before it starts them; a
    // renderer made later then leaves the environment alone.
    static void prepareProcess();
    ~QtRenderer();
    QtRenderer(const QtRenderer&) = delete;
    QtRenderer& operator=(const QtRenderer&) = delete;

    // The top-level widget to show.
    QWidget* widget() const;
    // Throws every widget away and builds the whole screen again.
    void renderAll();
    // Brings the widgets up to date with the views, touching only what changed.
    void update();
    // Updates on the main queue after every change of the views.
    void setAutoUpdate(bool enabled);

    QImage grab();
    bool saveImage(const std::string& path);
    // The widget that shows a view (nullptr when it is not shown).
    QWidget* widgetFor(const View& view) const;
    const Stats& stats() const;

    // A click that arrives before a new screen has been in sight long enough
    // to be seen does not act on it: for this long after the screen on top
    // changed, or a sheet or alert came or went over it, a press of a mouse
    // button in the window (and its release) is taken by nobody. The second
    // click of a double click on a button that opens a screen lands on the
    // screen it opened, which a person never aimed at. 0.35 s by default; the
    // tests that click as soon as a screen is built set 0.
    static double freshScreenSeconds();
    static void setFreshScreenSeconds(double seconds);
    // On the window's widget: when (the platform clock's monotonic seconds)
    // the screen in front came into sight, for whoever aims a click.
    static constexpr const char* kScreenShownAtProperty = "veltroScreenShownAt";

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
