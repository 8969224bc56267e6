#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatMessageStyle.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ValidatingField;

// One short text for a static form: a payment amount, a ZIP code, an e-mail
// address or a nickname. The form id chooses the answer's key, the field's
// kind, placeholder and keyboard; Continue is enabled only while the text is
// valid for the kind. The amount is sent as typed and shown as currency.
class TextEntryPresenter : public ChatBottomSheetBasePresenter {
public:
    TextEntryPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId);

    int staticFormID() const { return staticFormID_; }
    // The form's kind; Text for an id of no kind.
    ChatMessageStyle kind() const;
    std::shared_ptr<ValidatingField> amountTextField() const { return amountTextField_; }
    void setAmountTextField(std::shared_ptr<ValidatingField> field) { amountTextField_ = std::move(field); }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }
    void setRightButton(std::shared_ptr<platform::Button> button) { rightButton_ = std::move(button); }
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() { return fieldDelegate(); }

    void presentScene() override;
    void carrierTextFieldChanged(platform::TextField& textField) override;
    // Continue: the text under the kind's key; nothing without a text.
    virtual void submitClicked();

private:
    std::optional<std::string> key() const;
    std::string displayValue(const std::string& raw) const;

    std::shared_ptr<ValidatingField> amountTextField_;
    std::shared_ptr<platform::Button> rightButton_;
    int staticFormID_;
};

} // namespace veltro
