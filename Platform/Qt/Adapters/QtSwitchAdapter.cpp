#include "Platform/Qt/Adapters/QtSwitchAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QCheckBox>

namespace platform {

QWidget* QtSwitchAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* box = new QCheckBox(parent);
    QObject::connect(box, &QCheckBox::clicked, box, [box](bool) {
        auto control = bound<Switch>(box);
        if (!control) return;
        UIDriver::toggle(control);
        box->setChecked(control->isOn());  // a refused flip is undone
    });
    return box;
}

void QtSwitchAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto control = std::static_pointer_cast<Switch>(view);
    auto* box = static_cast<QCheckBox*>(widget);
    box->setChecked(control->isOn());
    box->setText(QtViewStyle::text(control->accessibilityLabel()));
    box->setEnabled(control->isEnabled() && view->isUserInteractionEnabled());
}

} // namespace platform
