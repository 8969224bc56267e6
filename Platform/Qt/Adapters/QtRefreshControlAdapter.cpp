#include "Platform/Qt/Adapters/QtRefreshControlAdapter.hpp"

#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QPushButton>

namespace platform {

QWidget* QtRefreshControlAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* button = new QPushButton("Refresh", parent);
    QObject::connect(button, &QPushButton::clicked, button, [button] {
        if (auto control = boundView(button)) {
            UIDriver::pullToRefresh(std::dynamic_pointer_cast<ScrollView>(control->superview()));
        }
    });
    return button;
}

void QtRefreshControlAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto control = std::static_pointer_cast<RefreshControl>(view);
    auto* button = static_cast<QPushButton*>(widget);
    button->setText(control->isRefreshing() ? "Refreshing\u2026" : "Refresh");
    button->setEnabled(!control->isRefreshing());
}

} // namespace platform
