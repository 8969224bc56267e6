/*
 * Runs a panel that offers two fixed choices and sends the one picked. presentScene() makes the
 * presenter the delegate of the sheet's single-select table and then builds the rows; a tap
 * arrives in selectedItem(), which remembers the row and enables the right button, and
 * submitClicked() sends it.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TwoChoicePresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TwoChoiceViewModelBuilder.hpp"
#include "Platform/UI/Button.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

TwoChoicePresenter::TwoChoicePresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId,
                                       std::string answerKey, std::pair<Choice, Choice> choices)
    : ChatBottomSheetBasePresenter(vc),
      staticFormId_(staticFormId),
      answerKey_(std::move(answerKey)),
      choices_(std::move(choices)) {}

void TwoChoicePresenter::presentScene() {
    auto sheet = viewController();
    if (sheet) {
        // The delegate interface is a second base class, unrelated to the presenter's base, so
        // reaching it from shared_from_this() takes a dynamic cast.
        sheet->singleSelectTableViewmanager()->setDelegate(
            std::dynamic_pointer_cast<veltroui::ListRowTableViewManangerDelegate>(shared_from_this()));
    }
    TwoChoiceViewModelBuilder(std::static_pointer_cast<TwoChoicePresenter>(shared_from_this())).build();
}

void TwoChoicePresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (rightButton_) rightButton_->setEnabled(true);
    // A later tap replaces the earlier row, so the last one chosen is sent.
    selectedItem_ = item;
}

void TwoChoicePresenter::submitClicked() {
    if (!selectedItem_) return;
    const std::string id = selectedItem_->id;
    // An id that is not the first choice's counts as the second: with ids A and B, a row with id B
    // sends B and shows the second label.
    const auto& chosen = choices_.first.id == id ? choices_.first : choices_.second;
    submitAnswer(staticFormId_, {{answerKey_, id}}, chosen.label, rightButton_);
}

} // namespace veltro
