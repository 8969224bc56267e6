#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ornamentable {
class StyledLabel;
}

namespace veltro {

// The labelled text-entry row: a name label over the entry field (with its
// show switch) and the error text under it. Shown for
// LIST_ROW_TEXT_FIELD_01 rows, and loaded by stack-view forms from its
// interface file "ListRowTextField01TableViewCell".
class ListRowTextField01TableViewCell : public ListRowTextFieldTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowTextField01TableViewCell";

    ListRowTextField01TableViewCell();
    static std::shared_ptr<ListRowTextField01TableViewCell> make();

    void awakeFromNib() override;
    // Also the name label and the item's keyboard.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The row for assistive technology, from the texts shown now: one element
    // (name, value and a double-tap hint), or with `withNewElement` an element
    // over the row above the error area followed by the field and the error text.
    void setCustomAccessibility(bool withNewElement = false);

    std::shared_ptr<ornamentable::StyledLabel> nameLabel() const { return nameLabel_; }
    std::shared_ptr<ValidatingField> valueTextField() const { return valueTextField_; }
    std::shared_ptr<platform::Label> errorLabel() const { return errorLabel_; }
    std::shared_ptr<ErrorSpacingView> textBottom() const { return textBottom_; }
    int keyboardType() const { return keyboardType_; }
    const std::optional<std::string>& fieldSuffix() const { return fieldSuffix_; }
    std::shared_ptr<ValidatingField> getTextField() const override { return valueTextField_; }
    // The element of the row made by setCustomAccessibility(true).
    std::shared_ptr<platform::View> rowAccessibilityElement() const { return rowElement_; }

protected:
    // The row of the field, where a variant adds its button.
    std::shared_ptr<platform::StackView> fieldRow() const { return fieldRow_; }

private:
    std::shared_ptr<ornamentable::StyledLabel> nameLabel_;
    std::shared_ptr<ValidatingField> valueTextField_;
    std::shared_ptr<platform::Label> errorLabel_;
    std::shared_ptr<ErrorSpacingView> textBottom_;
    std::shared_ptr<platform::StackView> fieldRow_;
    std::shared_ptr<platform::View> rowElement_;
    int keyboardType_ = 0;
    std::optional<std::string> fieldSuffix_ = std::string();
};

} // namespace veltro
