#pragma once

#include "Platform/UI/ControlActions.hpp"
#include "Platform/UI/EditAction.hpp"
#include "Platform/UI/TextControl.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"
#include "Platform/UI/TextInputTraits.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// One line of editable text. Editing goes through the delegate: typing asks
// textFieldShouldChangeCharacters for each change before it applies.
class TextField : public TextControl {
public:
    static constexpr const char* kSecureMask = "\u2022";

    explicit TextField(Rect frame = {}) : TextControl(frame) {}

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure);
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type);
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type);
    TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(TextFieldViewMode mode);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<TextFieldDelegate>& delegate) { delegate_ = delegate; }

    // Accessory views inside the field (added as subviews).
    std::shared_ptr<View> leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view, TextFieldViewMode mode = TextFieldViewMode::always);
    TextFieldViewMode leftViewMode() const { return leftViewMode_; }
    std::shared_ptr<View> rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> view, TextFieldViewMode mode = TextFieldViewMode::always);
    TextFieldViewMode rightViewMode() const { return rightViewMode_; }
    // Shown instead of the keyboard while editing (a picker), and above it (a toolbar).
    std::shared_ptr<View> inputView() const override { return inputView_; }
    void setInputView(std::shared_ptr<View> view);
    std::shared_ptr<View> inputAccessoryView() const override { return inputAccessoryView_; }
    void setInputAccessoryView(std::shared_ptr<View> view);

    // Whether the value is picked, not typed: from the input view, or from a
    // panel the delegate opens as editing begins. The keyboard's focus alone
    // begins no editing of such a field; a key or a click does.
    bool picksItsValue() const;

    bool isEditing() const { return editing_; }
    bool canBecomeFirstResponder() const override;
    // Asks the delegate, takes the focus from any other input, and begins editing.
    bool becomeFirstResponder();
    bool resignFirstResponder() override;

    // A user's edit: replaces the grapheme range when the delegate agrees, then
    // sends editingChanged. False when refused or out of range.
    bool userReplaceCharacters(TextRange graphemes, const std::string& replacement);
    // A user's press of the return key: the delegate's answer.
    bool userPressReturn();
    // A user's tap on the clear button.
    bool userClear();
    // Whether the edit-menu command may run here: copy and cut never in
    // secure entry; then every screen the field lies in must agree.
    bool canPerformEditAction(EditAction action) const;
    // A user's paste: the text goes in at the end as a typed edit would;
    // false when the command is refused or the delegate refuses the edit.
    bool userPaste(const std::string& text);
    // A user's copy or cut of the whole text: what goes to the clipboard, or
    // nothing when refused. A cut empties the field through the delegate.
    std::optional<std::string> userCopy();
    std::optional<std::string> userCut();

    // What a screen shows: the text, masked when secure. Kinds of field may
    // show less of a text while it is not being edited.
    virtual std::string displayText() const;
    std::string spokenText() const override;
    // What a screen reader says of the text as it stands (after a key typed):
    // its accessibility value, else the text. Kinds of field may say it in a
    // form of their own (an amount as money). Empty for secure entry.
    virtual std::string spokenValue() const;
    // The keys a person presses in this field to enter `value` as it is
    // written: the value itself, but for kinds of field that take their keys
    // in a form of their own (an amount keyed from the cents end).
    virtual std::string keysFor(const std::string& value) const { return value; }
    // Why the field takes `value`, as written, by no keys at all (an amount
    // with more decimals than money has), told in the device's language of the
    // field named `name`; nothing when its keys decide.
    virtual std::optional<std::string> refusalOf(const std::string& value, const std::string& name) const {
        return std::nullopt;
    }

    ControlActions::Token addAction(ControlEvent event, ControlActions::Handler handler) {
        return actions_.add(event, std::move(handler));
    }
    void removeAction(ControlActions::Token token) { actions_.remove(token); }
    std::size_t actionCount(ControlEvent event) const { return actions_.count(event); }
    void sendActions(ControlEvent event) { actions_.send(event); }

protected:
    double contentHeight(double) const override { return std::max(34.0, font().lineHeight() + 12.0); }
    // A field lays itself out again with every new text (kinds of field follow it there).
    void textDidChange() override { setNeedsLayout(); }

private:
    void placeAccessory(std::shared_ptr<View>& slot, std::shared_ptr<View> view);

    std::string placeholder_;
    bool secure_ = false;
    KeyboardType keyboardType_ = KeyboardType::standard;
    ReturnKeyType returnKeyType_ = ReturnKeyType::standard;
    TextFieldViewMode clearButtonMode_ = TextFieldViewMode::never;
    bool enabled_ = true;
    bool editing_ = false;
    std::weak_ptr<TextFieldDelegate> delegate_;
    std::shared_ptr<View> leftView_;
    std::shared_ptr<View> rightView_;
    TextFieldViewMode leftViewMode_ = TextFieldViewMode::always;
    TextFieldViewMode rightViewMode_ = TextFieldViewMode::always;
    std::shared_ptr<View> inputView_;
    std::shared_ptr<View> inputAccessoryView_;
    ControlActions actions_;
};

} // namespace platform
