#pragma once

#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/View.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
}

namespace veltro {

class DatePicker;

// Told when the month-and-year panel's Done or Cancel is pressed; it reads
// dateString and closes the panel.
class DatePickerDelegate {
public:
    virtual ~DatePickerDelegate() = default;
    virtual void datePickerDidClickDone(DatePicker& picker) = 0;
    virtual void datePickerDidClickCancel(DatePicker& picker) = 0;
};

// A panel as wide as the screen and 200 points high for choosing a month and
// a year from the current year on (month names, then 20 two-digit years),
// with Done and Cancel. The choice reads as "MM/YY" (03/27); it does not
// present or remove itself.
// No screen shows this panel: the forms' card expiry entry uses
// PickerController::showCardExpiryPicker, which also keeps a past month from
// being chosen. The panel is kept whole for a screen that wants a plain
// month-and-year choice, and its tests drive it directly.
class DatePicker : public platform::View, public platform::PickerViewDataSource, public platform::PickerViewDelegate {
public:
    static constexpr double kHeight = 200.0;
    static constexpr int kYearRows = 20;

    // The one way to make a panel; the delegate is held weakly. A factory and
    // not a constructor: the panel hands itself to its wheel and buttons as a
    // shared pointer, which a constructor cannot yet do.
    static std::shared_ptr<DatePicker> make(const std::shared_ptr<DatePickerDelegate>& delegate);

    std::shared_ptr<DatePickerDelegate> datePickerDelegate() const { return delegate_.lock(); }
    void setDatePickerDelegate(const std::shared_ptr<DatePickerDelegate>& delegate) { delegate_ = delegate; }
    // Empty until a wheel is turned, then the last choice; dateString is the
    // same value under another name.
    const std::string& selectedValue() const { return selectedValue_; }
    void setSelectedValue(std::string text) { selectedValue_ = std::move(text); }
    const std::string& dateString() const { return selectedValue_; }
    void setDateString(std::string text) { selectedValue_ = std::move(text); }
    // The full month names of the person's language, January first.
    const std::vector<std::string>& monthArray() const { return monthArray_; }
    // The current year of the Gregorian calendar less 2000.
    static int baseYear();

    void doneButtonClick();
    void cancelButtonClick();

    // The panel's content, pinned to its four edges.
    std::shared_ptr<platform::View> view() const { return view_; }
    std::shared_ptr<platform::PickerView> pickerView() const { return pickerView_; }
    std::shared_ptr<platform::Button> doneButton() const { return doneButton_; }
    std::shared_ptr<platform::Button> cancelButton() const { return cancelButton_; }

    int numberOfComponents(platform::PickerView& picker) override;
    int numberOfRowsInComponent(platform::PickerView& picker, int component) override;
    std::string titleForRow(platform::PickerView& picker, int row, int component) override;
    void didSelectRow(platform::PickerView& picker, int row, int component) override;

    // Public only so that make() can build it with make_shared; a panel made
    // by it alone has no wheel or buttons.
    explicit DatePicker(platform::Rect frame);

private:
    void load();

    std::shared_ptr<platform::View> view_;
    std::weak_ptr<DatePickerDelegate> delegate_;
    std::shared_ptr<platform::PickerView> pickerView_;
    std::shared_ptr<platform::Button> doneButton_;
    std::shared_ptr<platform::Button> cancelButton_;
    std::vector<std::string> monthArray_;
    std::string selectedValue_;
};

} // namespace veltro
