#pragma once

#include <memory>
#include <vector>

class QKeyEvent;
class QObject;
class QWidget;

namespace platform {

class QtRenderContext;
class View;

// How one kind of view shows in Qt: it makes the widget (inside its parent),
// copies the view's state onto it, and hands the user's input back through
// the views as the drivers do. Containers also bring their children's widgets
// up to date and place them. Adapters keep no state of their own: a widget may
// later show another view of the same kind (rows scrolled into sight), so
// input handlers ask the widget which view it shows now.
class QtViewAdapter {
public:
    virtual ~QtViewAdapter() = default;

    virtual QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const = 0;
    // The layout hints, enabled state and accessible name are applied by the renderer.
    virtual void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const = 0;
    // The views shown inside this one's widget, in order.
    virtual std::vector<std::shared_ptr<View>> children(const std::shared_ptr<View>&) const { return {}; }
    // Syncs and places the children's widgets; runs whenever something below the view changed.
    virtual void syncChildren(QtRenderContext&, const std::shared_ptr<View>&, QWidget*) const {}
    // Whether a widget of this kind may show another view once its own is out of sight.
    virtual bool reusable() const { return true; }

    // The view a widget shows now.
    static std::shared_ptr<View> boundView(const QObject* widget);
    template <typename T>
    static std::shared_ptr<T> bound(const QObject* widget) {
        return std::dynamic_pointer_cast<T>(boundView(widget));
    }
    static void bind(QObject* widget, const std::shared_ptr<View>& view);
    // Whether the widget was bound to a view that is gone.
    static bool boundViewIsGone(const QObject* widget);

    // Whether the key presses the focused control as a click does: Space,
    // Return or Enter, not repeated, without modifiers.
    static bool pressesIt(const QKeyEvent& key);
};

} // namespace platform
