#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

TwoButtonsTableViewCell::TwoButtonsTableViewCell() {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setDistribution(platform::StackView::Distribution::fillEqually);
    stack_->setSpacing(16);
    stack_->setLayoutMargins({16, 16, 16, 16});
    auto left = std::make_shared<veltroui::CorvanaButton>();
    left->apply(veltroui::ButtonStyle::secondary);
    auto right = std::make_shared<veltroui::CorvanaButton>();
    right->apply(veltroui::ButtonStyle::primary);
    leftButton_ = left;
    rightButton_ = right;
    stack_->addArrangedSubview(leftButton_);
    stack_->addArrangedSubview(rightButton_);
}

void TwoButtonsTableViewCell::awakeFromNib() {
    setSelectionStyle(SelectionStyle::none);
    veltroui::ListRowTableViewCell::awakeFromNib();
    // The buttons live in the cell: their actions reach it weakly.
    std::weak_ptr<platform::View> weak = weak_from_this();
    leftButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = std::dynamic_pointer_cast<TwoButtonsTableViewCell>(weak.lock())) cell->leftButtonTapped();
    });
    rightButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = std::dynamic_pointer_cast<TwoButtonsTableViewCell>(weak.lock())) cell->rightButtonTapped();
    });
}

void TwoButtonsTableViewCell::leftButtonTapped() {
    if (auto block = leftBtnTapEventBlock) block();
}

void TwoButtonsTableViewCell::rightButtonTapped() {
    if (auto block = rightBtnTapEventBlock) block();
}

void TwoButtonsTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto buttons = std::dynamic_pointer_cast<TwoButtonsDetailItem>(item)) {
        leftButton_->setTitle(buttons->leftButtonTitle, platform::ControlState::normal);
        rightButton_->setTitle(buttons->rightButtonTitle, platform::ControlState::normal);
        leftBtnTapEventBlock = buttons->leftBtnTapEventBlock;
        rightBtnTapEventBlock = buttons->rightBtnTapEventBlock;
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void TwoButtonsTableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item && item->style == veltroui::ListRowStyle::style1) {
        contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    }
}

// A cell given out again starts as a new one: titled nothing, both buttons
// enabled and no background of its own. Left as the earlier row had them, a
// row without style 1 would keep that row's background, and a form's
// Continue disabled there would come back disabled on a row that never asked.
void TwoButtonsTableViewCell::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    leftButton_->setTitle(std::nullopt, platform::ControlState::normal);
    rightButton_->setTitle(std::nullopt, platform::ControlState::normal);
    leftButton_->setEnabled(true);
    rightButton_->setEnabled(true);
    leftBtnTapEventBlock = nullptr;
    rightBtnTapEventBlock = nullptr;
    contentView()->setBackgroundColor(std::nullopt);
}

} // namespace veltro
