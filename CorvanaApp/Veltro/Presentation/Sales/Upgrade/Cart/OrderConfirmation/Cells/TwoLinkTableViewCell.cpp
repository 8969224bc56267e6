#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/Cells/TwoLinkTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

namespace two_link_cell {

// A text-only button in the link colour.
std::shared_ptr<platform::Button> linkButton() {
    auto link = std::make_shared<veltroui::CorvanaButton>();
    link->apply(veltroui::ButtonStyle::tertiary);
    link->setTitleColor(veltroui::Colors::appBlueColor(), platform::ControlState::normal);
    link->setTitleFont(platform::Font::systemFont(15, platform::FontWeight::semibold));
    return link;
}

} // namespace two_link_cell

TwoLinkTableViewCell::TwoLinkTableViewCell()
    : directionsButton_(two_link_cell::linkButton()), addToCalenderButton_(two_link_cell::linkButton()) {
    // One above the other, not side by side: the Spanish
    // titles of the two links do not fit half a row each, and stacked a link's
    // text never has to share the row's width.
    stack_->setAxis(platform::StackView::Axis::vertical);
    stack_->setSpacing(0);
    stack_->setLayoutMargins({8, 8, 8, 8});
    stack_->addArrangedSubview(directionsButton_);
    stack_->addArrangedSubview(addToCalenderButton_);
}

void TwoLinkTableViewCell::awakeFromNib() {
    setSelectionStyle(SelectionStyle::none);
    veltroui::ListRowTableViewCell::awakeFromNib();
    // The links live in the cell: their actions reach it weakly.
    std::weak_ptr<platform::View> weak = weak_from_this();
    directionsButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = std::dynamic_pointer_cast<TwoLinkTableViewCell>(weak.lock())) cell->directionsTap();
    });
    addToCalenderButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = std::dynamic_pointer_cast<TwoLinkTableViewCell>(weak.lock())) cell->addToCalenderTap();
    });
}

void TwoLinkTableViewCell::directionsTap() {
    if (auto block = leftBtnTapEventBlock) block();
}

void TwoLinkTableViewCell::addToCalenderTap() {
    if (auto block = rightBtnTapEventBlock) block();
}

void TwoLinkTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto links = std::dynamic_pointer_cast<TwoButtonsDetailItem>(item)) {
        directionsButton_->setTitle(links->leftButtonTitle, platform::ControlState::normal);
        addToCalenderButton_->setTitle(links->rightButtonTitle, platform::ControlState::normal);
        leftBtnTapEventBlock = links->leftBtnTapEventBlock;
        rightBtnTapEventBlock = links->rightBtnTapEventBlock;
    }
    veltroui::ListRowTableViewCell::configure(item);
}

} // namespace veltro
