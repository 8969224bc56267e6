/*
 * Ties a widget to the view it shows through a dynamic property that holds a weak pointer, so a
 * widget never keeps its view alive. An unset property means never bound; an expired pointer means
 * the view is gone.
 */
#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

#include "Platform/UI/View.hpp"

#include <QKeyEvent>
#include <QObject>
#include <QVariant>

namespace {
struct BoundView {
    std::weak_ptr<platform::View> view;
};
constexpr const char* kBoundViewProperty = "veltroView";
} // namespace

Q_DECLARE_METATYPE(BoundView)

namespace platform {

std::shared_ptr<View> QtViewAdapter::boundView(const QObject* widget) {
    if (!widget) return nullptr;
    const QVariant value = widget->property(kBoundViewProperty);
    return value.isValid() ? value.value<BoundView>().view.lock() : nullptr;
}

bool QtViewAdapter::boundViewIsGone(const QObject* widget) {
    if (!widget) return false;
    const QVariant value = widget->property(kBoundViewProperty);
    return value.isValid() && value.value<BoundView>().view.expired();
}

void QtViewAdapter::bind(QObject* widget, const std::shared_ptr<View>& view) {
    // Binding again replaces the earlier view.
    widget->setProperty(kBoundViewProperty, QVariant::fromValue(BoundView{view}));
}

bool QtViewAdapter::pressesIt(const QKeyEvent& key) {
    const bool pressing = key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // The number pad's Enter carries KeypadModifier, so that one is masked out; Shift+Space still
    // fails.
    return pressing && !key.isAutoRepeat() && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace platform
