#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

#include "Platform/UI/View.hpp"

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

void QtViewAdapter::bind(QObject* widget, const std::shared_ptr<View>& view) {
    widget->setProperty(kBoundViewProperty, QVariant::fromValue(BoundView{view}));
}

} // namespace platform
