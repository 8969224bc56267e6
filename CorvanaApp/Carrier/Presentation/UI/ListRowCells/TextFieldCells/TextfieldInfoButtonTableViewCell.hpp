#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"

#include <functional>
#include <memory>

namespace platform {
class Button;
}

namespace veltro {

class TextfieldInfoButtonDetailItem;

// A text-entry row with an info button beside the field, for values whose
// meaning may need explaining (security code, routing and account numbers,
// serial number): floating title, field with its show switch, info button and
// error text. Shown for LIST_ROW_TEXT_FIELD_INFO_BUTTON rows; stack-view forms
// load it from its interface file "TextfieldInfoButtonTableViewCell".
class TextfieldInfoButtonTableViewCell : public ListRowTextFieldTableViewCell {
public:
    static constexpr const char* kNibName = "TextfieldInfoButtonTableViewCell";

    TextfieldInfoButtonTableViewCell();
    static std::shared_ptr<TextfieldInfoButtonTableViewCell> make();

    // Wires the info button (a tap runs buttonTapEventBlock) and labels it.
    void awakeFromNib() override;
    // For a TextfieldInfoButtonDetailItem also the keyboard, the placeholder,
    // black entry text and the info button's action. Whether the value
    // changed and the kept value are the base's for any text-field row, a
    // plain one too: answered only for this row's own kind of item, a plain
    // row shown here would count as unchanged and its edited value be dropped.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void prepareForReuse() override;
    void infoBtnClicked();
    // The info button's spoken label.
    void setCustomAccessibility();

    // The outlets and the keyboard type are read-only, where a nib's outlets
    // and the row's copies are settable: the cell builds its views itself
    // (layout is code), and configure() alone copies the item's keyboard, so
    // a value set from outside would not be the field's.
    std::shared_ptr<ValidatingField> textboxEntry() const { return textboxEntry_; }
    std::shared_ptr<platform::Button> infoBtn() const { return infoBtn_; }
    std::shared_ptr<platform::Label> errorLabel() const { return errorLabel_; }
    std::shared_ptr<ErrorSpacingView> textboxBottom() const { return textboxBottom_; }
    int keyboardType() const { return keyboardType_; }
    const std::function<void()>& buttonTapEventBlock() const { return buttonTapEventBlock_; }
    void setButtonTapEventBlock(std::function<void()> block) { buttonTapEventBlock_ = std::move(block); }
    std::shared_ptr<ValidatingField> getTextField() const override { return textboxEntry_; }

private:
    std::shared_ptr<ValidatingField> textboxEntry_;
    std::shared_ptr<platform::Button> infoBtn_;
    std::shared_ptr<platform::Label> errorLabel_;
    // The floating title.
    std::shared_ptr<platform::Label> headPlaceholderLabel_;
    std::shared_ptr<ErrorSpacingView> textboxBottom_;
    int keyboardType_ = 0;
    std::function<void()> buttonTapEventBlock_;
    std::shared_ptr<TextfieldInfoButtonDetailItem> listRowTextFieldItem_;
};

} // namespace veltro
