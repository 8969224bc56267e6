/*
 * Fills the sheet's stack from top to bottom and hands the two fields and the right button to the
 * presenter as they are made. The presenter reads them back on every edit, to switch the button,
 * and on submit, to collect the numbers.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CheckingAccountViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CheckingAccountPresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

void CheckingAccountViewModelBuilder::build(const std::shared_ptr<CheckingAccountPresenter>& presenter) {
    auto stack = presenter->sheetStack();
    // Leaving here keeps the presenter's fields and button null, a state its edit and submit
    // handlers check for.
    if (!stack) return;
    using Kind = TextFieldValidationType::Kind;
    using veltroui::DividerStyle;
    using veltroui::StackViews;

    // A row that cannot be made is stored as null; bothValid() then stays false, so Continue is
    // never enabled.
    presenter->setAccountNumberTextField(
        presenter->addField(*stack, "accuntNumber.title", Kind::AccountNumber, platform::KeyboardType::numberPad));
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    presenter->setRoutingNumberTextField(presenter->addField(*stack, "routingNumbertitle.title", Kind::RoutingNumber,
                                                             platform::KeyboardType::numberPad));
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);

    auto buttons = presenter->addButtons(*stack, "ChatVirtualAgent.DynamicForms.CancelButton",
                                         "ChatVirtualAgent.DynamicForms.ContinueButton",
                                         &CheckingAccountPresenter::submitClicked);
    // The button arrives disabled, and carrierTextFieldChanged() can enable it only once it is
    // stored here.
    if (buttons) presenter->setRightButton(buttons->rightButton());
}

} // namespace veltro
