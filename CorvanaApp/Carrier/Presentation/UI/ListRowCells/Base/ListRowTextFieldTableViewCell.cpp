/*
 * Ties a validating text field to its row item, its error label and the caption above it.
 * configure fills the field from the item and takes over the item's closures; each edit then comes
 * back through textFieldChanged, which passes on the text and its validity. validateInput and
 * validateCVVInput judge the text and end in showError or hideError, which swap the error label
 * and the spacing view. prepareForReuse drops the item and its closures, so a cell waiting for its
 * next row reports to nobody.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"

#include <cmath>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ErrorSpacingView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {
constexpr double kHeadPlaceholderFade = 0.2;
}

ListRowTextFieldTableViewCell::ListRowTextFieldTableViewCell() = default;

// The field must not be null; the label, the caption and the spacing may be, as they are checked
// before use. hideError comes after the setters because it puts those very views into their
// resting state. The edit listener is not attached here but in configure.
void ListRowTextFieldTableViewCell::bindFieldViews(const std::shared_ptr<ValidatingField>& field,
                                                   std::shared_ptr<platform::Label> errorLabel,
                                                   std::shared_ptr<platform::Label> headPlaceholder,
                                                   std::shared_ptr<ErrorSpacingView> spacing) {
    field->setUserInteractionEnabled(true);
    setTextField(field);
    setErrorLabelHolder(std::move(errorLabel));
    if (headPlaceholder) setHeadPlaceholder(std::move(headPlaceholder));
    setErrorShowHide(std::move(spacing));
    hideError();
    setupErrorLabel();
}

// True on the first call alone, so a caller can hang its one-time set-up on the result.
bool ListRowTextFieldTableViewCell::markAwake() {
    if (awake_) return false;
    awake_ = true;
    setSelectionStyle(SelectionStyle::none);
    if (textField_) textField_->setUserInteractionEnabled(true);
    return true;
}

std::shared_ptr<platform::StackView> ListRowTextFieldTableViewCell::makeFieldRow(
    const std::shared_ptr<ValidatingField>& field, const std::vector<std::shared_ptr<platform::View>>& after,
    bool withToggle) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setSpacing(8);
    row->addArrangedSubview(field);
    if (withToggle) row->addArrangedSubview(field->secureEntryToggle());
    for (const auto& view : after) row->addArrangedSubview(view);
    return row;
}

// A raw value outside the keyboard types gives the standard keyboard: taken
// unchanged, it would name no keyboard at all and the field's keys would be
// undefined.
void ListRowTextFieldTableViewCell::applyKeyboardType(ValidatingField& field, int rawValue) {
    // decimalPad serves as the upper bound: -1 or a value one above it gives the standard
    // keyboard, and so would a type declared after it in the enum.
    const bool known = rawValue >= 0 && rawValue <= static_cast<int>(platform::KeyboardType::decimalPad);
    field.setKeyboardType(known ? static_cast<platform::KeyboardType>(rawValue) : platform::KeyboardType::standard);
}

void ListRowTextFieldTableViewCell::setTextField(const std::shared_ptr<ValidatingField>& validatingTextField) {
    textField_ = validatingTextField;
}

// The editing handler is a closure the field holds, not a target and action
// name: the desktop toolkit dispatches no messages by name, so nothing but
// this one closure reaches textFieldChanged.
void ListRowTextFieldTableViewCell::listenToField() {
    // Configuring the cell again with the same field adds no second handler, which would report
    // each edit twice.
    if (!textField_ || listenedField_.lock() == textField_) return;
    // The token belongs to the field listened to before, so it is used up here, ahead of being
    // overwritten below.
    if (auto previous = listenedField_.lock()) previous->removeAction(listenToken_);
    // The cell holds the field and the field holds the closure, so a strong pointer in it would
    // keep all three alive for good. shared_from_this needs a cell already owned by a shared_ptr,
    // so this cannot run in a constructor.
    std::weak_ptr<ListRowTextFieldTableViewCell> weak =
        std::static_pointer_cast<ListRowTextFieldTableViewCell>(shared_from_this());
    listenToken_ = textField_->addAction(platform::ControlEvent::editingChanged, [weak] {
        if (auto self = weak.lock()) self->textFieldChanged();
    });
    listenedField_ = textField_;
}

void ListRowTextFieldTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto row = std::dynamic_pointer_cast<ListRowTextFieldItem>(item)) {
        // Compared before the item is replaced. The same item configured again keeps its error and
        // caption on screen; after prepareForReuse the stored item is null, so the next one counts
        // as another row.
        const bool anotherRow = row != textFieldRowItem_;
        textFieldRowItem_ = row;
        // The cached text is shown, so an edit kept by updateCache comes back when the row scrolls
        // into view again.
        if (textField_) textField_->setText(row->cachedTextFieldText.value_or(""));
        textKeyboardType_ = row->keyboardType;
        changedIsValid_ = row->textFieldChangedIsValid;
        listenToField();
        if (textField_) textField_->setTextFieldValidator(row->textFieldValidator);
        changed_ = row->textFieldChanged;
        if (textField_) textField_->setPlaceholder(row->placeholder.value_or(""));
        if (row->style == veltroui::ListRowStyle::style5) {
            disableTextField(textField_);
        } else if (textField_) {
            // A cell that showed a read-only row takes input again.
            textField_->setUserInteractionEnabled(true);
        }
        setShowHeadPlaceHolder(row->showHeadPlaceholder);
        if (anotherRow) {
            // Nothing of the row shown before stays: no error, a title only over text.
            hideError();
            if (headPlaceholder_) {
                // Reads the text, placeholder and caption flag set above, so this has to stay
                // after them.
                const bool titled = showHeadPlaceHolder_ && textField_ && !textField_->text().empty();
                headPlaceholder_->setText(titled ? textField_->placeholder() : "");
            }
        }
        decorateCell(item);
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowTextFieldTableViewCell::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    textFieldRowItem_.reset();
    changedIsValid_ = nullptr;
    changed_ = nullptr;
    if (textField_) {
        textField_->setText("");
        textField_->setPlaceholder("");
        textField_->setUserInteractionEnabled(true);
        textField_->setBackgroundColor(std::nullopt);
    }
    // Cleared ahead of hideError, which writes the resting hint into the field; the other way
    // round the next row would start with this row's hint.
    restingHint_.clear();
    hideError();
    if (headPlaceholder_) headPlaceholder_->setText("");
}

void ListRowTextFieldTableViewCell::textFieldChanged() {
    // Keeps the cell alive until both closures have run, even if the first one makes its table let
    // go of it.
    auto self = shared_from_this();
    if (textField_ && changed_) changed_(textField_->text());
    if (changedIsValid_) changedIsValid_(isInputValid());
}

bool ListRowTextFieldTableViewCell::hasValueChanged() const {
    if (!textFieldRowItem_) return false;
    const std::optional<std::string> shown = textField_ ? std::optional<std::string>(textField_->text()) : std::nullopt;
    // Measured against textFieldText, not the cached text that configure shows: with textFieldText
    // "Ann" and a cached "Anna", the field shows "Anna" and the row still counts as changed.
    return textFieldRowItem_->textFieldText != shown;
}

void ListRowTextFieldTableViewCell::updateCache(const std::any& value) {
    if (!textFieldRowItem_) return;
    // any_cast matches the exact type: a string literal stored in the any is a const char* and is
    // ignored like a switch's bool.
    const auto* text = std::any_cast<std::string>(&value);
    if (!text) return;
    textFieldRowItem_->cachedTextFieldText = *text;
    if (changed_) changed_(*text);
}

void ListRowTextFieldTableViewCell::setCellValidity(bool valid) {
    if (auto field = getTextField()) field->setValid(valid);
}

void ListRowTextFieldTableViewCell::clearCellValidity() {
    if (auto field = getTextField()) field->clearValidity();
}

bool ListRowTextFieldTableViewCell::isInputValid() const {
    auto field = getTextField();
    return field && field->isValid();
}

void ListRowTextFieldTableViewCell::disableTextField(const std::shared_ptr<ValidatingField>& validatingField) {
    if (!validatingField) return;
    validatingField->setUserInteractionEnabled(false);
    validatingField->setBackgroundColor(platform::Color::clear());
}

// Empty text passes without asking the validator, so a required field has to be enforced
// elsewhere. For other text that fails, a given errorMessage wins over the validator's own; an
// empty one still wins and leaves just the field's mark, with no text.
void ListRowTextFieldTableViewCell::validateInput(std::optional<std::string> errorMessage) {
    if (textField_ && textField_->text().empty()) {
        textField_->setValid(true);
        return;
    }
    if (!textField_ || textField_->isValid()) {
        hideError();
        return;
    }
    if (errorMessage) {
        showError(std::move(errorMessage));
        return;
    }
    const auto& validator = textField_->textFieldValidator();
    showError(validator ? std::optional<std::string>(validator->getErrorMessage()) : std::nullopt);
}

// Takes the same steps as validateInput, but the text is judged together with the card by
// isCvvValid.
void ListRowTextFieldTableViewCell::validateCVVInput(const std::string& card, std::optional<std::string> errorMessage) {
    if (textField_ && textField_->text().empty()) {
        textField_->setValid(true);
        return;
    }
    if (!textField_ || textField_->isCvvValid(card)) {
        hideError();
        return;
    }
    if (errorMessage) {
        showError(std::move(errorMessage));
        return;
    }
    const auto& validator = textField_->textFieldValidator();
    showError(validator ? std::optional<std::string>(validator->getErrorMessage()) : std::nullopt);
}

void ListRowTextFieldTableViewCell::showError(std::optional<std::string> text) {
    if (text && !text->empty()) {
        if (errorLabelHolder_) {
            // The error comes under the field the person is in: it is said as it shows.
            if (errorLabelHolder_->isHidden() || errorLabelHolder_->text() != *text) {
                platform::AccessibilityNotice::postAnnouncement(*text);
            }
            errorLabelHolder_->setText(*text);
            errorLabelHolder_->setHidden(false);
        }
        // The field says its error whenever the keys come back to it.
        if (textField_) textField_->setAccessibilityHint(*text);
        if (errorShowHide_) errorShowHide_->setActive(false);
        return;
    }
    // With no text to put under the field, its invalid mark is the only sign of the error.
    if (textField_) textField_->setValid(false);
}

// Also the starting state of a freshly bound or reused cell, hence the check on each view. The
// spacing gets its standard height back along with its place.
void ListRowTextFieldTableViewCell::hideError() {
    if (textField_) {
        textField_->setValid(true);
        textField_->setAccessibilityHint(restingHint_);
    }
    if (errorLabelHolder_) {
        errorLabelHolder_->setText("");
        errorLabelHolder_->setHidden(true);
    }
    if (errorShowHide_) {
        errorShowHide_->setActive(true);
        errorShowHide_->setConstant(kErrorSpacing);
    }
}

void ListRowTextFieldTableViewCell::setRestingAccessibilityHint(std::string hint) {
    // Remembered because showError puts the error in the hint's place and hideError needs this one
    // to restore.
    restingHint_ = std::move(hint);
    if (textField_) textField_->setAccessibilityHint(restingHint_);
}

void ListRowTextFieldTableViewCell::setupErrorLabel() {
    if (!errorLabelHolder_) return;
    errorLabelHolder_->setTextAlignment(platform::TextAlignment::left);
    errorLabelHolder_->setNumberOfLines(0);
    errorLabelHolder_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Legal));
    errorLabelHolder_->setTextColor(veltroui::Colors::appRedColor());
}

void ListRowTextFieldTableViewCell::setShowHeadPlaceHolder(bool show) {
    // Stored first, as keepCaptionRoom reads it.
    showHeadPlaceHolder_ = show;
    keepCaptionRoom();
}

// The caption's line stays in the row, empty while there is no caption; a
// row without captions gives it no room. The caption comes and goes as text
// in that kept line rather than as a label shown and hidden, so the field
// does not jump down under the person's cursor at the first character typed.
void ListRowTextFieldTableViewCell::keepCaptionRoom() {
    if (!headPlaceholder_) return;
    headPlaceholder_->setHidden(!showHeadPlaceHolder_);
    if (showHeadPlaceHolder_) {
        // Rounded up so that the line is not cut: a line height of 14.3 gives 15 points.
        headPlaceholder_->setFixedHeight(std::ceil(headPlaceholder_->font().lineHeight()));
    } else {
        headPlaceholder_->setFixedHeight(std::nullopt);
        headPlaceholder_->setText("");
    }
}

// The label stays visible while empty to hold its room, so visibility alone does not tell whether
// a caption shows; the text must be there too.
bool ListRowTextFieldTableViewCell::showsHeadPlaceholder() const {
    return headPlaceholder_ && !headPlaceholder_->isHidden() && !headPlaceholder_->text().empty();
}

void ListRowTextFieldTableViewCell::showHeadPlaceholder() {
    // A caption already showing is left alone, so typing on does not restart the fade at each
    // character.
    if (!showHeadPlaceHolder_ || !headPlaceholder_ || showsHeadPlaceholder()) return;
    auto label = headPlaceholder_;
    const std::string placeholder = textField_ ? textField_->placeholder() : "";
    platform::View::animate(kHeadPlaceholderFade, [label, placeholder] { label->setText(placeholder); });
}

// The desktop's animation takes a duration alone (no delay, no easing curve):
// the caption fades in and out over the same 0.2 seconds.
void ListRowTextFieldTableViewCell::hideHeadPlaceholder() {
    if (!showHeadPlaceHolder_ || !showsHeadPlaceholder()) return;
    // The closure holds the label itself, not the cell, so it stays valid if the cell goes away
    // first.
    auto label = headPlaceholder_;
    platform::View::animate(kHeadPlaceholderFade, [label] { label->setText(""); });
}

} // namespace veltro
