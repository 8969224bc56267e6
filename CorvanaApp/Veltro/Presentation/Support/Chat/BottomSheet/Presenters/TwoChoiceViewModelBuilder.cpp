#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TwoChoiceViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TwoChoicePresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

TwoChoiceViewModelBuilder::TwoChoiceViewModelBuilder(std::shared_ptr<TwoChoicePresenter> presenter)
    : presenter_(std::move(presenter)) {}

void TwoChoiceViewModelBuilder::build() {
    auto sheet = presenter_->viewController();
    auto stack = sheet ? sheet->stackView() : nullptr;
    if (!stack) return;
    auto manager = sheet->singleSelectTableViewmanager();
    auto table = std::make_shared<ExpandedTableView>(platform::Rect{}, platform::TableView::Style::plain);
    table->setScrollEnabled(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::none);
    manager->setTableView(table);
    manager->registerTableViewCell();

    auto choice = [](const TwoChoicePresenter::Choice& c) -> std::shared_ptr<veltroui::ListRowItem> {
        return veltroui::ListRowThreeTextItem::make(
            {.id = c.id, .title = c.title, .template_ = veltroui::ListRowCellIdentifier::THREE_LABEL_CELL.identifier});
    };
    const auto& [first, second] = presenter_->choices();
    manager->displayActionListRow(
        {veltroui::ListRowSection(
            "", {choice(first),
                 veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth, veltroui::Colors::appWhiteColor()),
                 choice(second)})},
        sheet);
    stack->addArrangedSubview(table);

    auto buttons = presenter_->addButtons(*stack, "ChatVirtualAgent.DynamicForms.CancelButton",
                                          "ChatVirtualAgent.DynamicForms.ContinueButton",
                                          &TwoChoicePresenter::submitClicked);
    if (buttons) presenter_->setRightButton(buttons->rightButton());
}

} // namespace veltro
