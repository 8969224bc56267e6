/*
 * Lays out a two-choice panel: a single-select table with both choices, then the button row. The
 * rows take their ids and titles from the presenter's choices, and the id set here is the one the
 * presenter later compares and sends. The right button is handed back at the end so that a tap on
 * a row can enable it.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TwoChoiceViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TwoChoicePresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

TwoChoiceViewModelBuilder::TwoChoiceViewModelBuilder(std::shared_ptr<TwoChoicePresenter> presenter)
    : presenter_(std::move(presenter)) {}

void TwoChoiceViewModelBuilder::build() {
    auto sheet = presenter_->viewController();
    auto stack = sheet ? sheet->stackView() : nullptr;
    // A stack can only come from a sheet, so this check covers the sheet used below as well.
    if (!stack) return;
    const auto& [first, second] = presenter_->choices();
    // One divider stands between the choices and none after the last, which makes three rows.
    presenter_->addChoiceTable(*stack, sheet->singleSelectTableViewmanager(),
                               {TwoChoicePresenter::choiceRow(first.id, first.title), TwoChoicePresenter::choiceDivider(),
                                TwoChoicePresenter::choiceRow(second.id, second.title)});

    auto buttons = presenter_->addButtons(*stack, "ChatVirtualAgent.DynamicForms.CancelButton",
                                          "ChatVirtualAgent.DynamicForms.ContinueButton",
                                          &TwoChoicePresenter::submitClicked);
    if (buttons) presenter_->setRightButton(buttons->rightButton());
}

} // namespace veltro
