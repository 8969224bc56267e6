#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowPicker01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace veltro {

namespace {

using Kind = TextFieldValidationType::Kind;

// The kinds filled from a picker instead of the keyboard, in the order they are tried.
constexpr std::array<std::pair<Kind, PickerType>, 5> kPickerKinds{{
    {Kind::ExpDate, PickerType::ExpiryDate},
    {Kind::DOB, PickerType::DOB},
    {Kind::PaymentDate, PickerType::PaymentDate},
    {Kind::State, PickerType::State},
    {Kind::TwoLetterState, PickerType::TwoLetterState},
}};

// What the field asks for, as its form shows it: the caption above it, else
// its own name or placeholder.
std::string captionOf(const ValidatingField& field) {
    if (auto cell = field.parentView()) {
        if (auto caption = cell->headPlaceholder(); caption && !caption->text().empty()) return caption->text();
    }
    return field.accessibilityLabel().empty() ? field.placeholder() : field.accessibilityLabel();
}

} // namespace

CarrierTextFieldDelegate::CarrierTextFieldDelegate(const std::shared_ptr<platform::ViewController>& embedViewController)
    : viewController_(embedViewController) {}

std::shared_ptr<CarrierTextFieldDelegate> CarrierTextFieldDelegate::make(
    const std::shared_ptr<platform::ViewController>& embedViewController) {
    return std::make_shared<CarrierTextFieldDelegate>(embedViewController);
}

std::shared_ptr<platform::View> CarrierTextFieldDelegate::getPickerView(PickerType pickerType, std::string caption) {
    InputListRowCells::registerAll();
    pickerViewCell_ = std::dynamic_pointer_cast<ListRowPicker01TableViewCell>(
        Utils::getViewFromNib(ListRowPicker01TableViewCell::kNibName));
    if (!pickerViewCell_) return nullptr;
    pickerViewCell_->configure(pickerType, viewController_.lock(), std::move(caption));
    return pickerViewCell_->contentView();
}

bool CarrierTextFieldDelegate::textFieldPicksItsValue(const platform::TextField& field) const {
    const auto* validating = dynamic_cast<const ValidatingField*>(&field);
    return validating && std::ranges::any_of(kPickerKinds, [validating](const auto& entry) {
        return validating->hasKind(entry.first);
    });
}

bool CarrierTextFieldDelegate::textFieldShouldBeginEditing(platform::TextField& field) {
    auto* validating = dynamic_cast<ValidatingField*>(&field);
    if (!validating) return true;
    validating->clearValidity();
    for (const auto& [kind, picker] : kPickerKinds) {
        if (validating->hasKind(kind)) {
            openPicker(*validating, picker);
            return false;
        }
    }
    return true;
}

void CarrierTextFieldDelegate::openPicker(ValidatingField& field, PickerType type) {
    getPickerView(type, captionOf(field));
    auto cell = pickerViewCell_;
    if (!cell) return;
    if (type == PickerType::TwoLetterState) cell->valueLabel()->setText(field.text());
    std::weak_ptr<ValidatingField> weakField = std::static_pointer_cast<ValidatingField>(field.shared_from_this());
    std::weak_ptr<CarrierTextFieldDelegate> weakSelf = weak_from_this();
    cell->setPickerCompletionBlock([weakField, weakSelf, type](const std::string& value) {
        auto target = weakField.lock();
        if (!target) return;
        target->setText(value);
        auto self = weakSelf.lock();
        auto owner = self ? self->textFieldValidationDelegate() : nullptr;
        if (!owner) return;
        owner->carrierTextFieldChanged(*target);
        if (type == PickerType::ExpiryDate) owner->carrierTextFieldShouldReturn(*target);
    });
    std::weak_ptr<ListRowPicker01TableViewCell> weakCell = cell;
    cell->showPicker([weakCell] {
        if (auto shown = weakCell.lock()) shown->nameLabel()->setTextColor(platform::Color::black());
    });
}

void CarrierTextFieldDelegate::textFieldDidBeginEditing(platform::TextField& field) {
    if (auto* validating = dynamic_cast<ValidatingField*>(&field)) {
        if (auto cell = validating->parentView()) cell->hideError();
        addHideKeyboardToolbar(field);
    }
    if (auto owner = textFieldValidationDelegate()) owner->carrierTextFieldDidBeginEditing(field);
}

bool CarrierTextFieldDelegate::textFieldShouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                                                const std::string& replacement) {
    trimAfterChange_ = nullptr;
    unannouncedChange_ = nullptr;
    const std::string current = field.text();
    // A space typed into an empty or blank field goes in as typed, unchecked
    // and unannounced, whatever the field: the text stays blank, and the next
    // keystroke at the end leaves it trimmed.
    if (replacement == " " && trim(current).empty()) {
        unannouncedChange_ = &field;
        return true;
    }
    auto* validating = dynamic_cast<ValidatingField*>(&field);
    if (!validating) return false;
    const std::string result = platform::TextRanges::replacingGraphemes(current, range, replacement);
    if (!validating->shouldRestrictLiveInput(replacement) || !validating->shouldRestrict(trim(result))) {
        // A refused digit leaves a phone number grouped as it will be sent.
        if (validating->hasKind(Kind::PhoneNumber)) field.setText(formatAsPhone(current));
        return false;
    }
    // The field tells the range it replaces, not its caret: an edit whose
    // range reaches the end of the text (a backspace there too) counts as made
    // at the end. A selection that runs to the end and is typed over is thus
    // trimmed as well; either way only blanks at the two ends go.
    const bool reachesEnd = range.end() == platform::Graphemes::count(current);
    if (reachesEnd && platform::Graphemes::count(result) > 1 && replacement != " ") trimAfterChange_ = &field;
    return true;
}

void CarrierTextFieldDelegate::textFieldDidChange(platform::TextField& field) {
    if (unannouncedChange_ == &field) {
        unannouncedChange_ = nullptr;
        return;
    }
    if (trimAfterChange_ == &field) {
        trimAfterChange_ = nullptr;
        const std::string trimmed = trim(field.text());
        if (trimmed != field.text()) field.setText(trimmed);
    }
    if (auto owner = textFieldValidationDelegate()) owner->carrierTextFieldChanged(field);
}

bool CarrierTextFieldDelegate::textFieldShouldReturn(platform::TextField& field) {
    auto keep = field.shared_from_this();
    if (auto owner = textFieldValidationDelegate()) owner->carrierTextFieldShouldReturn(field);
    field.resignFirstResponder();
    return true;
}

void CarrierTextFieldDelegate::textFieldDidEndEditing(platform::TextField& field) {
    auto keep = field.shared_from_this();
    if (auto* validating = dynamic_cast<ValidatingField*>(&field)) {
        if (validating->hasKind(Kind::PhoneNumber)) field.setText(formatAsPhone(field.text()));
        if (!validating->hasKind(Kind::CVV)) {
            if (auto cell = validating->parentView()) {
                cell->validateInput();
            } else {
                validating->setValid(validating->isValid());
            }
        }
        if (auto owner = textFieldValidationDelegate()) owner->carrierTextFieldDidEndEditing(field);
    }
    field.resignFirstResponder();
}

} // namespace veltro
