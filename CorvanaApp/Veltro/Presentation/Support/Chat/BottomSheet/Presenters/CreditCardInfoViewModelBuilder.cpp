#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CreditCardInfoViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CreditCardInfoPresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

void CreditCardInfoViewModelBuilder::build(const std::shared_ptr<CreditCardInfoPresenter>& presenter) {
    auto stack = presenter->sheetStack();
    if (!stack) return;
    using Kind = TextFieldValidationType::Kind;
    using Keyboard = platform::KeyboardType;
    using veltroui::DividerStyle;
    using veltroui::StackViews;

    presenter->setCardNumberTextField(presenter->addField(
        *stack, "ChatVirtualAgent.DynamicFormsPlaceholders.CardNumber", Kind::CardNumber, Keyboard::numberPad));
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    presenter->setExpirayDateField(
        presenter->addField(*stack, "ChatVirtualAgent.DynamicFormsPlaceholders.ExpiryDate", Kind::ExpDate));
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    auto cvv = presenter->addField(*stack, "ChatVirtualAgent.DynamicFormsPlaceholders.CVV", Kind::CVV,
                                   Keyboard::numberPad);
    if (cvv) cvv->setSecureTextEntry(true);
    presenter->setCvvTextField(cvv);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    presenter->setZipcodeTextField(presenter->addField(
        *stack, "ChatVirtualAgent.DynamicFormsPlaceholders.Zipcode", Kind::ZIP, Keyboard::numberPad));
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);

    auto buttons = presenter->addButtons(*stack, "ChatVirtualAgent.DynamicForms.CancelButton",
                                         "ChatVirtualAgent.DynamicForms.ContinueButton",
                                         &CreditCardInfoPresenter::submitClicked);
    if (buttons) presenter->setRightButton(buttons->rightButton());
}

} // namespace veltro
