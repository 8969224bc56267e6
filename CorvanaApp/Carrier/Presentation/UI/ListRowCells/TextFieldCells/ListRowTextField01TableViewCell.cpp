#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ErrorSpacingView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

ListRowTextField01TableViewCell::ListRowTextField01TableViewCell()
    : nameLabel_(ornamentable::StyledLabel::make()),
      valueTextField_(ValidatingField::make()),
      errorLabel_(std::make_shared<platform::Label>()),
      textBottom_(std::make_shared<ErrorSpacingView>(kErrorSpacing)) {
    nameLabel_->setStyle(ornamentable::FontStyle::Body1);
    fieldRow_ = makeFieldRow(valueTextField_);
    stack_->addArrangedSubview(nameLabel_);
    stack_->addArrangedSubview(fieldRow_);
    stack_->addArrangedSubview(errorLabel_);
    stack_->addArrangedSubview(textBottom_);
}

std::shared_ptr<ListRowTextField01TableViewCell> ListRowTextField01TableViewCell::make() {
    auto cell = std::make_shared<ListRowTextField01TableViewCell>();
    cell->awakeFromNib();
    return cell;
}

void ListRowTextField01TableViewCell::awakeFromNib() {
    ListRowTextFieldTableViewCell::awakeFromNib();
    if (!markAwake()) return;
    bindFieldViews(valueTextField_, errorLabel_, nullptr, textBottom_);
}

// As the plain entry row, this row adds no editing handler beside the base's,
// so its item hears each change once and not twice.
void ListRowTextField01TableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto row = std::dynamic_pointer_cast<ListRowTextFieldItem>(item)) {
        nameLabel_->setText(row->titleLabel.value_or(""));
        keyboardType_ = row->keyboardType;
        applyKeyboardType(*valueTextField_, row->keyboardType);
        fieldSuffix_ = row->fieldSuffix;
    }
    ListRowTextFieldTableViewCell::configure(item);
}

void ListRowTextField01TableViewCell::setCustomAccessibility(bool withNewElement) {
    auto content = contentView();
    if (!withNewElement) {
        content->setIsAccessibilityElement(true);
        content->setAccessibilityLabel(nameLabel_->text());
        content->setAccessibilityValue(valueTextField_->text());
        content->setAccessibilityHint(NSLocalizedAccessibilityString("Accessibility.DoubleTapHint", "Tap to Edit hint"));
        return;
    }
    // The field is named by its row too: a screen reader that lands on the
    // field itself hears what it holds, not only its value.
    if (valueTextField_->accessibilityLabel().empty()) valueTextField_->setAccessibilityLabel(nameLabel_->text());
    rowElement_ = std::make_shared<platform::View>();
    rowElement_->setIsAccessibilityElement(true);
    rowElement_->setAccessibilityLabel(nameLabel_->text());
    rowElement_->setAccessibilityValue(valueTextField_->text());
    const auto bounds = content->frame();
    rowElement_->setFrame({0, 0, bounds.width, bounds.height - textBottom_->constant()});
    content->setAccessibilityElements({rowElement_, valueTextField_, errorLabel_});
}

} // namespace veltro
