/*
 * Fills a bottom sheet with the choices of a form carried by a chat message, followed by a button
 * row. build() reads the form from the sheet, picks the single- or multi-select table manager by
 * the form's id, turns the options into rows and hands them to the presenter, which adds them to
 * the stack. The right button goes back to the presenter last, as it exists only once the button
 * row has been made.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/SingleMultiSelectionViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/MultiSelectTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/SingleMultiSelectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/Forms/FormType.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

SingleMultiSelectionViewModelBuilder::SingleMultiSelectionViewModelBuilder(
    std::shared_ptr<SingleMultiSelectionPresenter> presenter)
    : presenter(std::move(presenter)) {}

void SingleMultiSelectionViewModelBuilder::build() {
    auto sheet = presenter ? presenter->viewController() : nullptr;
    auto stack = sheet ? sheet->stackView() : nullptr;
    auto form = sheet ? sheet->dynamicMessage() : nullptr;
    // A null presenter or sheet ends here too, since both values then stay null; past this line
    // the presenter and the sheet are known to be set.
    if (!stack || !form) return;
    std::shared_ptr<veltroui::BaseListRowTableViewManager> manager = sheet->tableViewmanager();
    if (form->data.automatonID == static_cast<int>(FormType::SingleSelect)) manager = sheet->singleSelectTableViewmanager();
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
    // A divider follows every option, the last one included: 3 options give 6 rows, and no options
    // give an empty list.
    for (const auto& option : form->data.datapass.items) {
        rows.push_back(SingleMultiSelectionPresenter::choiceRow(option.value, option.label1, option.label2,
                                                                option.description));
        rows.push_back(SingleMultiSelectionPresenter::choiceDivider());
    }
    presenter->addChoiceTable(*stack, manager, std::move(rows));

    // The form's own button titles win over the localised ones, which serve only when a title is
    // absent; a title that is present but empty is used as it is.
    const auto& datapass = form->data.datapass;
    // The button row keeps the height of its buttons: a fixed 250 points would
    // leave a blank band under them at the foot of the sheet.
    auto buttons = presenter->addButtonsTitled(
        *stack, datapass.cancelButtonTitle.value_or(getLocalizedString("ChatVirtualAgent.DynamicForms.CancelButton")),
        datapass.continueButtonTitle.value_or(getLocalizedString("ChatVirtualAgent.DynamicForms.ContinueButton")),
        &SingleMultiSelectionPresenter::submitClicked);
    if (buttons) presenter->setRightButton(buttons->rightButton());
}

} // namespace veltro
