#include "Platform/Qt/Adapters/QtPickerViewAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>

namespace platform {

QWidget* QtPickerViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* frame = new QFrame(parent);
    new QHBoxLayout(frame);
    return frame;
}

void QtPickerViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto picker = std::static_pointer_cast<PickerView>(view);
    // The old pieces go once the event that may have come from one of them is over.
    QtViewStyle::clearLayout(widget->layout());
    for (auto* old : widget->findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
    for (int c = 0; c < picker->numberOfComponents(); ++c) {
        auto* combo = new QComboBox(widget);
        for (int r = 0; r < picker->numberOfRows(c); ++r) combo->addItem(QtViewStyle::text(picker->title(r, c)));
        combo->setCurrentIndex(picker->selectedRow(c));
        QObject::connect(combo, &QComboBox::activated, combo,
                         [widget, c](int row) { UIDriver::pickRow(bound<PickerView>(widget), row, c); });
        widget->layout()->addWidget(combo);
    }
}

} // namespace platform
