#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"

#include <memory>

namespace veltro {

// The plain text-entry row of the stack-view forms (card, bank account,
// address, personal data, recovery): a floating title, the entry field with
// its show switch, and the error text under it. Made through its interface
// file "ListRowText01TableViewCell" (make()).
class ListRowText01TableViewCell : public ListRowTextFieldTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowText01TableViewCell";

    ListRowText01TableViewCell();
    // Made and woken as its interface file makes it.
    static std::shared_ptr<ListRowText01TableViewCell> make();

    void awakeFromNib() override;
    // Also the item's keyboard, and black entry text.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A field filled from a picker (expiry date, birth date, state) reads as
    // static text with the picker hint; other fields keep their traits.
    void setCustomAccessibility();

    std::shared_ptr<ValidatingField> textboxEntry() const { return textboxEntry_; }
    std::shared_ptr<platform::Label> errorLabel() const { return errorLabelHolder(); }
    std::shared_ptr<ErrorSpacingView> textboxBottom() const { return errorShowHide(); }
    // The space above the text box, as its top constraint's constant: here
    // the top of the row's margins.
    double textboxTop() const;
    void setTextboxTop(double constant);
    int keyboardType() const { return keyboardType_; }
    std::shared_ptr<ValidatingField> getTextField() const override { return textboxEntry_; }

private:
    std::shared_ptr<ValidatingField> textboxEntry_;
    // The floating title. Its top constraint, which no code would use, has
    // no member: the row's stack places the field (layout is code).
    std::shared_ptr<platform::Label> headPlaceholderLabel_;
    std::shared_ptr<platform::Label> errorLabel_;
    std::shared_ptr<ErrorSpacingView> textboxBottom_;
    int keyboardType_ = 0;
};

} // namespace veltro
