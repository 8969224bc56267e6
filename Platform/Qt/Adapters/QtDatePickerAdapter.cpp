/*
 * Shows a picker's moment in a Qt date edit and hands the edited one back to UIDriver, both ways
 * as milliseconds since the epoch.
 */
#include "Platform/Qt/Adapters/QtDatePickerAdapter.hpp"

#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QDateTimeEdit>
#include <QLineEdit>

#include <chrono>

namespace platform {

QWidget* QtDatePickerAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* edit = new QDateTimeEdit(parent);
    edit->setCalendarPopup(true);
    // The edit is also the connection's context, so the handler ends with it; the picker is looked
    // up at each signal, and without one nothing is reported.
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
    auto* edit = static_cast<QDateTimeEdit*>(widget);
    // Shown in local time. Setting the value here does not emit editingFinished, so it does not
    // come back as a pick.
    edit->setDateTime(QDateTime::fromMSecsSinceEpoch(ms));
    // A picker of dates shows the date alone, a picker of times the time alone.
    switch (picker->mode()) {
        case DatePicker::Mode::date: edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy")); break;
        case DatePicker::Mode::time:
        // With AP in the format hh runs from 01 to 12: 15:05 shows as 03:05 PM.
        case DatePicker::Mode::countDownTimer: edit->setDisplayFormat(QStringLiteral("hh:mm AP")); break;
        case DatePicker::Mode::dateAndTime: edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm AP")); break;
    }
    // The field inside says what the picker is for, as the picker does.
    if (auto* field = edit->findChild<QLineEdit*>()) field->setAccessibleName(widget->accessibleName());
}

} // namespace platform
