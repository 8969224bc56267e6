#include "Platform/Qt/Adapters/QtRefreshControlAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QPushButton>

namespace platform {

namespace {

// The button's words in the device's language, for a control idle or refreshing.
QString refreshWords(bool refreshing) {
    return QString::fromStdString(StringTable::text(refreshing ? "Desktop.Refresh.Busy" : "Desktop.Refresh"));
}

} // namespace

QWidget* QtRefreshControlAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* button = new QPushButton(refreshWords(false), parent);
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
    button->setText(refreshWords(control->isRefreshing()));
    button->setEnabled(!control->isRefreshing());
    // A control given colours of its own (a dark panel's white on black) is
    // drawn in them; one given none keeps the desktop's button.
    if (control->backgroundColor() || control->tintColor()) {
        QtViewStyle::styleSheetBox(button, *control, "padding:6px 12px;border:none;", control->tintColor());
    }
}

} // namespace platform
