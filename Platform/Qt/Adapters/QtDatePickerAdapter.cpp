#include "Platform/Qt/Adapters/QtDatePickerAdapter.hpp"

#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QDateTimeEdit>

#include <chrono>

namespace platform {

QWidget* QtDatePickerAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* edit = new QDateTimeEdit(parent);
    edit->setCalendarPopup(true);
    QObject::connect(edit, &QDateTimeEdit::editingFinished, edit, [edit] {
        auto picker = bound<DatePicker>(edit);
        if (!picker) return;
        const auto ms = edit->dateTime().toMSecsSinceEpoch();
        UIDriver::pickDate(picker, TimePoint(std::chrono::milliseconds(ms)));
    });
    return edit;
}

void QtDatePickerAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto picker = std::static_pointer_cast<DatePicker>(view);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(picker->date().time_since_epoch()).count();
    static_cast<QDateTimeEdit*>(widget)->setDateTime(QDateTime::fromMSecsSinceEpoch(ms));
}

} // namespace platform
