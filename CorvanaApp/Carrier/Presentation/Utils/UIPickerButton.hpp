#pragma once

#include "Platform/UI/Button.hpp"
#include "Platform/UI/PickerView.hpp"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Label;
class Toolbar;
}

namespace veltro {

class UIDownArrowView;

// A button that chooses one string of a list without leaving the screen: its
// caption at the left, the current value at the right with a chevron. A tap
// (while it shows a value) gives it the focus, and a one-wheel picker with a
// Done bar shows instead of the keyboard; each row turned to shows at once
// and is told to didChangeCallback, Done only closes. The empty value shows
// as EmptyValue ("All"), as a filter's "everything" row.
class UIPickerButton : public platform::Button,
                       public platform::PickerViewDataSource,
                       public platform::PickerViewDelegate {
public:
    static constexpr const char* kDefaultEmptyValue = "All";

    UIPickerButton();
    // As its interface file makes it: made and woken.
    static std::shared_ptr<UIPickerButton> make();
    // The value label takes the caption's font and colour; a tap opens the picker.
    void awakeFromNib() override;

    // The text shown in place of an empty value.
    std::string EmptyValue = kDefaultEmptyValue;
    // Told of every row the user turns to.
    std::function<void(const std::string&)> didChangeCallback;
    // The rows of the picker, in order.
    std::optional<std::vector<std::string>> pickerData;

    // What a caller last assigned; the label shows it ("" as EmptyValue).
    const std::optional<std::string>& value() const { return value_; }
    void setValue(std::optional<std::string> value);
    // Caption, value, callback and rows in one call; rows only when every
    // element of `arrayData` is text (else the rows stay).
    void configure(const std::string& title, std::optional<std::string> value,
                   std::function<void(const std::string&)> didChangeCallback,
                   const std::optional<std::vector<std::any>>& arrayData);
    // The label shows the text as it is (value unchanged).
    void setFilterValue(const std::string& text);
    void showFilterPicker();
    void toolbarDoneButtonClicked();

    bool canBecomeFirstResponder() const override { return true; }
    // Refused while the label shows nothing; else preselects the row of the
    // label's text (the first such row, or row 0) and takes the focus.
    bool becomeFirstResponder();
    bool resignFirstResponder() override;
    std::shared_ptr<platform::View> inputView() const override;
    std::shared_ptr<platform::View> inputAccessoryView() const override;
    // Typing while the picker shows changes nothing.
    bool hasText() const { return true; }
    void insertText(const std::string&) {}
    void deleteBackward() {}

    // The selection overlay follows the last of selected and highlighted; the
    // chevron hides while the button takes no touches.
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted);
    void setUserInteractionEnabled(bool enabled);

    std::shared_ptr<platform::Label> valueLabel() const { return valueLabel_; }
    std::shared_ptr<UIDownArrowView> downArrow() const { return downArrow_; }
    std::shared_ptr<platform::View> selectedView() const { return selectedView_; }

    int numberOfComponents(platform::PickerView& picker) override;
    int numberOfRowsInComponent(platform::PickerView& picker, int component) override;
    std::string titleForRow(platform::PickerView& picker, int row, int component) override;
    void didSelectRow(platform::PickerView& picker, int row, int component) override;

private:
    std::shared_ptr<UIDownArrowView> downArrow_;
    std::shared_ptr<platform::View> selectedView_;
    std::shared_ptr<platform::Label> valueLabel_;
    std::optional<std::string> value_;
    // The input picker and its toolbar, made on the first read of inputView()
    // and inputAccessoryView(), which are const.
    mutable std::shared_ptr<platform::PickerView> inputPicker_;
    mutable std::shared_ptr<platform::Toolbar> inputPickerToolbar_;
};

} // namespace veltro
