/*
 * Runs the editing of a text field: focus, typed edits, return, clear and clipboard commands, and
 * the text it shows or speaks. The methods share editing_, which becomeFirstResponder() sets and
 * resignFirstResponder() clears; a typed edit begins editing first if needed. A change asks the
 * delegate, sets the text, tells the delegate and then sends editingChanged, in that order. Paste
 * and cut go through userReplaceCharacters(), so the delegate is asked about them as well.
 */
#include "Platform/UI/TextField.hpp"

#include "Platform/UI/ViewController.hpp"

#include "Platform/Text/Graphemes.hpp"

namespace platform {

void TextField::setPlaceholder(std::string placeholder) { assign(placeholder_, std::move(placeholder)); }
void TextField::setSecureTextEntry(bool secure) { assign(secure_, secure); }
void TextField::setKeyboardType(KeyboardType type) { assign(keyboardType_, type); }
void TextField::setReturnKeyType(ReturnKeyType type) { assign(returnKeyType_, type); }
void TextField::setClearButtonMode(TextFieldViewMode mode) { assign(clearButtonMode_, mode); }

void TextField::setEnabled(bool enabled) {
    assign(enabled_, enabled);
    // enabled_ is already false here, so canBecomeFirstResponder() refuses to let editing start
    // again while it is being ended.
    if (!enabled && editing_) {
        endEditing(true);
    }
}

// `slot` is leftView_ or rightView_ itself, passed by reference. The old view must leave the
// superview before the slot is overwritten, or the field would lose its pointer to a view that is
// still a subview. A null view just empties the slot.
void TextField::placeAccessory(std::shared_ptr<View>& slot, std::shared_ptr<View> view) {
    if (slot) {
        slot->removeFromSuperview();
    }
    slot = std::move(view);
    if (slot) {
        addSubview(slot);
    }
    setNeedsDisplay();
}

void TextField::setLeftView(std::shared_ptr<View> view, TextFieldViewMode mode) {
    leftViewMode_ = mode;
    placeAccessory(leftView_, std::move(view));
}

void TextField::setRightView(std::shared_ptr<View> view, TextFieldViewMode mode) {
    rightViewMode_ = mode;
    placeAccessory(rightView_, std::move(view));
}

void TextField::setInputView(std::shared_ptr<View> view) {
    inputView_ = std::move(view);
    setNeedsDisplay();
}

bool TextField::picksItsValue() const {
    if (inputView_) return true;
    // The delegate is held weakly, so it may be gone; the field then counts as typed.
    auto delegate = delegate_.lock();
    return delegate && delegate->textFieldPicksItsValue(*this);
}

void TextField::setInputAccessoryView(std::shared_ptr<View> view) {
    inputAccessoryView_ = std::move(view);
    setNeedsDisplay();
}

bool TextField::canBecomeFirstResponder() const { return enabled_ && !isHidden() && isUserInteractionEnabled(); }

bool TextField::becomeFirstResponder() {
    if (editing_) {
        return true;
    }
    if (!canBecomeFirstResponder()) {
        return false;
    }
    // Keeps the field alive to the end of the call, since delegate and action code may release the
    // last other reference.
    auto self = std::static_pointer_cast<TextField>(shared_from_this());
    if (auto d = delegate(); d && !d->textFieldShouldBeginEditing(*this)) {
        return false;
    }
    // The other input is asked to resign only after this field's own delegate has agreed, so a
    // refusal above leaves the focus where it was. The other input may refuse too, and then keeps
    // the focus.
    if (auto current = currentFirstResponder(); current && current.get() != this) {
        if (!current->resignFirstResponder()) {
            return false;
        }
    }
    setCurrentFirstResponder(self);
    // Set before the callbacks, so they see isEditing() as true and a nested
    // becomeFirstResponder() returns at once.
    editing_ = true;
    setNeedsDisplay();
    if (auto d = delegate()) {
        d->textFieldDidBeginEditing(*this);
    }
    actions_.send(ControlEvent::editingDidBegin);
    return true;
}

bool TextField::resignFirstResponder() {
    if (!editing_) {
        return true;
    }
    auto self = shared_from_this();
    if (auto d = delegate(); d && !d->textFieldShouldEndEditing(*this)) {
        return false;
    }
    // The focus is cleared only while it is this field's own, so that another view's focus is not
    // taken away.
    if (isFirstResponder()) {
        setCurrentFirstResponder(nullptr);
    }
    editing_ = false;
    setNeedsDisplay();
    if (auto d = delegate()) {
        d->textFieldDidEndEditing(*this);
    }
    actions_.send(ControlEvent::editingDidEnd);
    return true;
}

bool TextField::userReplaceCharacters(TextRange graphemes, const std::string& replacement) {
    if (!editing_ && !becomeFirstResponder()) {
        return false;
    }
    // Checked after editing has begun, because the delegate may change the text at that point.
    // With "abc", {3, 0} ends at 3 and appends, while {2, 2} ends at 4 and is refused.
    if (graphemes.end() > Graphemes::count(text())) {
        return false;
    }
    auto self = shared_from_this();
    if (auto d = delegate(); d && !d->textFieldShouldChangeCharacters(*this, graphemes, replacement)) {
        return false;
    }
    setText(TextRanges::replacingGraphemes(text(), graphemes, replacement));
    if (auto d = delegate()) d->textFieldDidChange(*this);
    actions_.send(ControlEvent::editingChanged);
    return true;
}

bool TextField::userPressReturn() {
    auto self = shared_from_this();
    const bool answer = delegate() ? delegate()->textFieldShouldReturn(*this) : true;
    // Return ends editing only when an editingDidEndOnExit action is registered and the delegate
    // agrees. The result is the delegate's answer, not whether editing ended.
    if (answer && actions_.count(ControlEvent::editingDidEndOnExit) > 0) {
        actions_.send(ControlEvent::editingDidEndOnExit);
        resignFirstResponder();
    }
    return answer;
}

bool TextField::userClear() {
    auto self = shared_from_this();
    if (auto d = delegate(); d && !d->textFieldShouldClear(*this)) {
        return false;
    }
    setText("");
    if (auto d = delegate()) d->textFieldDidChange(*this);
    actions_.send(ControlEvent::editingChanged);
    return true;
}

bool TextField::canPerformEditAction(EditAction action) const {
    if (secure_ && (action == EditAction::copy || action == EditAction::cut)) return false;
    // Walks from the field up through its superviews. Views without a controller are passed over,
    // and the first controller that refuses settles it.
    for (auto view = std::const_pointer_cast<View>(shared_from_this()); view; view = view->superview()) {
        if (auto owner = view->owningViewController(); owner && !owner->canPerformEditAction(action)) return false;
    }
    return true;
}

bool TextField::userPaste(const std::string& text) {
    if (!canPerformEditAction(EditAction::paste)) return false;
    // A zero-length range at the end replaces nothing: for "abc" it is {3, 0}.
    const std::size_t length = Graphemes::count(this->text());
    return userReplaceCharacters(TextRange{length, 0}, text);
}

std::optional<std::string> TextField::userCopy() {
    if (!canPerformEditAction(EditAction::copy)) return std::nullopt;
    return text();
}

std::optional<std::string> TextField::userCut() {
    if (!canPerformEditAction(EditAction::cut)) return std::nullopt;
    // A copy, because text() returns a reference to the string the edit is about to empty.
    const std::string whole = text();
    if (!userReplaceCharacters(TextRange{0, Graphemes::count(whole)}, "")) return std::nullopt;
    return whole;
}

std::string TextField::displayText() const {
    if (!secure_) {
        return text();
    }
    std::string masked;
    // Counts graphemes, not bytes, so a two-byte "é" shows one mask character.
    for (std::size_t i = Graphemes::count(text()); i > 0; --i) {
        masked += kSecureMask;
    }
    return masked;
}

std::string TextField::spokenValue() const {
    // Tested first, so a secure field gives nothing even when an accessibility value is set;
    // spokenText() does speak such a value.
    if (secure_) return {};
    return accessibilityValue().empty() ? text() : accessibilityValue();
}

std::string TextField::spokenText() const {
    // The placeholder stands in for a missing label. Label "Name" with text "Ann" gives "Name,
    // Ann"; if either part is empty the other is spoken without the comma.
    std::string label = accessibilityLabel().empty() ? placeholder_ : accessibilityLabel();
    std::string value = secure_ ? (text().empty() ? "" : "secure text") : text();
    if (!accessibilityValue().empty()) {
        value = accessibilityValue();
    }
    if (label.empty()) return value;
    return value.empty() ? label : label + ", " + value;
}

} // namespace platform
