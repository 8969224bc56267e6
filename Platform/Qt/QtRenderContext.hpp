#pragma once

#include <memory>
#include <vector>

class QWidget;

namespace platform {

class View;

// What the renderer offers the view adapters while it walks the tree. Only
// the renderer implements it; widgets never outlive it.
class QtRenderContext {
public:
    virtual ~QtRenderContext() = default;

    // The widget that shows `view`, made inside `parent` (or moved there from
    // another live parent) and brought up to date with the view and what lies
    // below it. A new or moved widget stays hidden until placed().
    virtual QWidget* sync(const std::shared_ptr<View>& view, QWidget* parent) = 0;
    // As sync(), for a view whose container lays its widget out where a
    // hidden widget takes no room (a box, a frame of its own): a view hidden
    // from the start gets a widget of its kind and nothing more (its look,
    // its texts, the views below it) until it first shows.
    virtual QWidget* syncWhenShown(const std::shared_ptr<View>& view, QWidget* parent) = 0;
    // Records the children a container now shows. True when the container must
    // lay them out again (they changed, or one has a widget not yet placed).
    // Widgets of children no longer there are hidden, or let go when their view is gone.
    virtual bool needsPlacing(const View& container, QWidget* containerWidget,
                              const std::vector<std::shared_ptr<View>>& children) = 0;
    // The next needsPlacing() of the container answers true (its way of placing changed).
    virtual void placeAgain(const View& container) = 0;
    // The container has put the child's widget in place: it shows as the view asks.
    virtual void placed(const View& view, QWidget* widget) = 0;
    // A view shown outside the tree (the picker a field shows while edited):
    // synced and placed inside `holder` now, and synced on every later update
    // while the holder lives and shows.
    virtual QWidget* syncDetached(const std::shared_ptr<View>& view, QWidget* holder) = 0;
    // The widget that shows the view now, if any.
    virtual QWidget* widgetOf(const View* view) const = 0;
    // The view is out of sight (a row scrolled away) but still there: its
    // widgets wait, hidden, to show another view of the same shape.
    virtual void release(const View* view) = 0;
    // The view left its container (a cell back in its table's reuse pool): its
    // widget is hidden and kept for when the view returns.
    virtual void setAside(const View* view) = 0;
    // Before a container's children are synced: the widgets of the children it
    // showed that are gone (a part of the page built anew) wait, until the
    // update ends, to show the new children of the same shape.
    virtual void handOver(const View& container, const std::vector<std::shared_ptr<View>>& children) = 0;
    // Clicks on the widget that no control inside takes become taps on its view.
    virtual void watchTaps(QWidget* widget) = 0;
};

} // namespace platform
