/*
 * Builds a panel with Cancel and Done above a month wheel and a year wheel, and turns the wheels'
 * rows into a "MM/YY" text. make() creates the object, lets load() build and connect the views,
 * then sets the delegate and the starting month. Each turn of a wheel rewrites the whole text from
 * both wheels, and the two buttons pass the panel itself to the delegate, which can read the text
 * from it.
 */
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/DatePicker.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"
#include "Platform/Text/Calendar.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <chrono>
#include <cstdio>

namespace veltro {

namespace {

// The 15th is formatted in UTC, the zone the dates are built in, so no month can slip into its
// neighbour. LLLL is the standalone form of the month name, which some languages spell differently
// from the form used beside a day.
std::vector<std::string> monthNames() {
    platform::DateFormatter formatter("LLLL", platform::Locale::currentIdentifier(), "UTC");
    std::vector<std::string> names;
    for (unsigned m = 1; m <= 12; ++m) {
        const auto day = std::chrono::sys_days{std::chrono::year{2001} / std::chrono::month{m} / 15};
        names.push_back(formatter.format(std::chrono::time_point_cast<std::chrono::microseconds>(day)));
    }
    return names;
}

} // namespace

DatePicker::DatePicker(platform::Rect frame) : platform::View(frame), monthArray_(monthNames()) {}

std::shared_ptr<DatePicker> DatePicker::make(const std::shared_ptr<DatePickerDelegate>& delegate) {
    const double width = platform::Screen::main()->bounds().width;
    auto panel = std::make_shared<DatePicker>(platform::Rect{0, 0, width, kHeight});
    panel->load();
    panel->delegate_ = delegate;
    // Rows count from 0 and months from 1, so March selects row 2. The year wheel is not moved
    // here.
    panel->pickerView_->selectRow(getCurrentMonth(platform::Clock::current()->now()) - 1, 0, true);
    return panel;
}

// The content (Cancel and Done above the wheel) is made here rather than read
// from an interface file: nothing else would share that file, and the
// connections a file would make are the fields set below. For the same reason
// no panel is ever decoded from a file, so there is no decoding constructor
// to refuse it.
void DatePicker::load() {
    auto content = std::make_shared<platform::StackView>();
    content->setAxis(platform::StackView::Axis::vertical);
    auto buttons = std::make_shared<platform::StackView>();
    buttons->setAxis(platform::StackView::Axis::horizontal);
    cancelButton_ = std::make_shared<platform::Button>();
    cancelButton_->setTitle(getLocalizedString("Cancel"));
    doneButton_ = std::make_shared<platform::Button>();
    doneButton_->setTitle(getLocalizedString("Done"));
    buttons->addArrangedSubview(cancelButton_);
    buttons->addArrangedSubview(doneButton_);
    pickerView_ = std::make_shared<platform::PickerView>();
    content->addArrangedSubview(buttons);
    content->addArrangedSubview(pickerView_);
    view_ = content;
    // The buttons' actions hold the panel weakly because the panel owns the buttons: a shared
    // pointer in them would form a cycle and keep the panel alive.
    auto self = std::static_pointer_cast<DatePicker>(shared_from_this());
    std::weak_ptr<DatePicker> weak = self;
    cancelButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto panel = weak.lock()) panel->cancelButtonClick();
    });
    doneButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto panel = weak.lock()) panel->doneButtonClick();
    });
    pickerView_->setDataSource(self);
    pickerView_->setDelegate(self);
    pickerView_->reloadAllComponents();
    addSubview(view_);
    ViewLayout::pinViewFlushToSuperView(*view_);
    setNeedsLayout();
    layoutIfNeeded();
}

// The calendar is fixed to Gregorian whatever the device uses: in 2027 this gives 27, where a
// Buddhist calendar would count 2570 and give 570. If the date can't be split into parts, the
// result is 0.
int DatePicker::baseYear() {
    platform::Calendar gregorian(std::string(platform::Locale::posix), platform::Clock::current()->timeZoneId(), "gregorian");
    const auto now = gregorian.components(platform::Clock::current()->now());
    return (now ? now->year : 2000) - 2000;
}

// With no delegate left, a press does nothing; the panel stays as it is.
void DatePicker::doneButtonClick() {
    if (auto delegate = delegate_.lock()) delegate->datePickerDidClickDone(*this);
}

void DatePicker::cancelButtonClick() {
    if (auto delegate = delegate_.lock()) delegate->datePickerDidClickCancel(*this);
}

int DatePicker::numberOfComponents(platform::PickerView&) { return 2; }

int DatePicker::numberOfRowsInComponent(platform::PickerView&, int component) {
    if (component == 0) return 12;
    return component == 1 ? kYearRows : 0;
}

std::string DatePicker::titleForRow(platform::PickerView&, int row, int component) {
    if (component == 0) return row >= 0 && row < 12 ? monthArray_[static_cast<std::size_t>(row)] : std::string();
    return component == 1 ? std::to_string(baseYear() + row) : std::string();
}

// Both wheels are read back, so the arguments naming the turned row aren't needed. In 2026, month
// row 2 and year row 1 give 2 + 1 and 26 + 1, written "03/27".
void DatePicker::didSelectRow(platform::PickerView& picker, int, int) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2d/%d", picker.selectedRow(0) + 1, baseYear() + picker.selectedRow(1));
    selectedValue_ = text;
}

} // namespace veltro
