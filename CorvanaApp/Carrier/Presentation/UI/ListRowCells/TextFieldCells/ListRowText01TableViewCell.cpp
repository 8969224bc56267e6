#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ErrorSpacingView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

ListRowText01TableViewCell::ListRowText01TableViewCell()
    : textboxEntry_(ValidatingField::make()),
      headPlaceholderLabel_(std::make_shared<platform::Label>()),
      errorLabel_(std::make_shared<platform::Label>()),
      textboxBottom_(std::make_shared<ErrorSpacingView>(kErrorSpacing)) {
    headPlaceholderLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Legal));
    headPlaceholderLabel_->setTextColor(veltroui::Colors::greyColor());
    headPlaceholderLabel_->setHidden(true);
    stack_->addArrangedSubview(headPlaceholderLabel_);
    stack_->addArrangedSubview(makeFieldRow(textboxEntry_));
    stack_->addArrangedSubview(errorLabel_);
    stack_->addArrangedSubview(textboxBottom_);
}

std::shared_ptr<ListRowText01TableViewCell> ListRowText01TableViewCell::make() {
    auto cell = std::make_shared<ListRowText01TableViewCell>();
    cell->awakeFromNib();
    return cell;
}

void ListRowText01TableViewCell::awakeFromNib() {
    ListRowTextFieldTableViewCell::awakeFromNib();
    if (!markAwake()) return;
    bindFieldViews(textboxEntry_, errorLabel_, headPlaceholderLabel_, textboxBottom_);
}

// The row adds no editing handler of its own beside the base's: the base's
// already tells the item each change, and a second would tell it every change
// twice, so a form that acts on each change (enabling Continue, counting its
// edits) would act twice for one keystroke.
void ListRowText01TableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto row = std::dynamic_pointer_cast<ListRowTextFieldItem>(item)) {
        applyKeyboardType(*textboxEntry_, row->keyboardType);
        keyboardType_ = static_cast<int>(textboxEntry_->keyboardType());
        textboxEntry_->setTextColor(platform::Color::black());
    }
    ListRowTextFieldTableViewCell::configure(item);
}

double ListRowText01TableViewCell::textboxTop() const { return stack_->layoutHints().margins.top; }

void ListRowText01TableViewCell::setTextboxTop(double constant) {
    auto margins = stack_->layoutHints().margins;
    margins.top = constant;
    stack_->setLayoutMargins(margins);
}

void ListRowText01TableViewCell::setCustomAccessibility() {
    using Kind = TextFieldValidationType::Kind;
    for (auto kind : {Kind::ExpDate, Kind::State, Kind::DOB, Kind::TwoLetterState}) {
        if (textboxEntry_->hasKind(kind)) {
            textboxEntry_->setAccessibilityTraits(platform::AccessibilityTraits::staticText);
            setRestingAccessibilityHint(
                NSLocalizedAccessibilityString("Accessibility.PickerSelection.Hint", "Select from Picker hint"));
            return;
        }
    }
}

} // namespace veltro
