#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerType.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"

#include <memory>
#include <string>

namespace platform {
class View;
class ViewController;
}

namespace veltro {

class ListRowPicker01TableViewCell;
class ValidatingField;

// What the owner of a form's shared text-field delegate hears; every notice
// is optional (the defaults do nothing). The delegate calls each one
// directly: C++ has no selectors to ask an owner whether it answers a
// notice, so an owner that does not care about one simply keeps the default.
class TextFieldValidationDelegate {
public:
    virtual ~TextFieldValidationDelegate() = default;
    virtual void carrierTextFieldDidBeginEditing(platform::TextField&) {}
    // A validating field ended editing, after its validation.
    virtual void carrierTextFieldDidEndEditing(platform::TextField&) {}
    // The field's text changed (a keystroke that was taken, or a picked value).
    virtual void carrierTextFieldChanged(platform::TextField&) {}
    // The return key was pressed, or an expiry date was picked: the owner moves the focus on.
    virtual void carrierTextFieldShouldReturn(platform::TextField&) {}
};

// The one text-field delegate of a stack-view form, kept by the screen's
// presenter. Each edit of a ValidatingField goes in only when the kind and
// the keyboard allow what is typed and the kind's limit allows the result
// (measured trimmed); an edit reaching the end of the text leaves it trimmed.
// Fields keep exactly what was typed: a space stays a space. The field
// applies an edit that is let in itself, rather than the delegate setting the
// text and refusing the edit: set from here, the caret of a paste of several
// characters came to rest one character after where it was, and the field's
// undo lost the edit. A typed space is not turned into a no-break space
// either: the forms send what they hold, and a name or street with a no-break
// space in it is not one the server reads as two words. A phone number
// shows as 3-3-4 when a digit is refused and when editing ends; an accepted
// digit goes in where the caret is (grouping the text first would send the
// caret to the end before every digit). A space typed into blank text goes
// in for any field, with no notice; every other edit needs a ValidatingField. Date, state
// and expiry fields open the shared picker instead of the keyboard and take
// the picked value. Editing clears the error mark; its end has the row
// validate (a security code is left to its screen). The owner hears of every
// step and moves the focus itself.
class CarrierTextFieldDelegate : public platform::TextFieldDelegate,
                                 public std::enable_shared_from_this<CarrierTextFieldDelegate> {
public:
    // The screen the pickers are presented over (held weakly: the screen's
    // presenter keeps this delegate, and a strong hold back would keep the
    // screen, its presenter and the delegate alive together after it closed).
    explicit CarrierTextFieldDelegate(const std::shared_ptr<platform::ViewController>& embedViewController);
    static std::shared_ptr<CarrierTextFieldDelegate> make(const std::shared_ptr<platform::ViewController>& embedViewController);

    std::shared_ptr<TextFieldValidationDelegate> textFieldValidationDelegate() const { return owner_.lock(); }
    // Held weakly.
    void setTextFieldValidationDelegate(const std::shared_ptr<TextFieldValidationDelegate>& owner) { owner_ = owner; }
    // The picker row made for the picker opened last. A getter alone: only
    // opening a picker sets it, and a row set from outside would not be the
    // one whose picked value reaches the field.
    std::shared_ptr<ListRowPicker01TableViewCell> pickerViewCell() const { return pickerViewCell_; }
    std::shared_ptr<platform::ViewController> viewController() const { return viewController_.lock(); }

    // A fresh picker row for the type, kept as pickerViewCell; its content
    // view. `caption` names a picker whose kind has no name of its own.
    std::shared_ptr<platform::View> getPickerView(PickerType pickerType, std::string caption = {});

    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // A date, a date of birth or a state is picked from a picker this delegate opens.
    bool textFieldPicksItsValue(const platform::TextField& field) const override;
    void textFieldDidBeginEditing(platform::TextField& field) override;
    bool textFieldShouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                         const std::string& replacement) override;
    void textFieldDidChange(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;

private:
    void openPicker(ValidatingField& field, PickerType type);

    std::weak_ptr<TextFieldValidationDelegate> owner_;
    std::shared_ptr<ListRowPicker01TableViewCell> pickerViewCell_;
    std::weak_ptr<platform::ViewController> viewController_;
    // The field whose edit, reaching the end of its text, is to be left trimmed.
    const platform::TextField* trimAfterChange_ = nullptr;
    // The field whose space, typed into blank text, goes in without a notice.
    const platform::TextField* unannouncedChange_ = nullptr;
};

} // namespace veltro
