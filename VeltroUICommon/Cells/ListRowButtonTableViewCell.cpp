#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"

#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltroui {

ListRowButtonTableViewCell::ListRowButtonTableViewCell() {
    button_ = std::make_shared<CorvanaButton>();
    stack_->addArrangedSubview(button_);
    disableSelection();
    // The action finds its cell through the button's superviews, so a button
    // kept longer than its cell runs nothing.
    std::weak_ptr<platform::View> weakButton = button_;
    button_->addAction(platform::ControlEvent::touchUpInside, [weakButton] {
        std::shared_ptr<ListRowButtonTableViewCell> cell;
        for (auto v = weakButton.lock(); v && !cell; v = v->superview()) {
            cell = std::dynamic_pointer_cast<ListRowButtonTableViewCell>(v);
        }
        if (!cell) return;
        if (auto buttonItem = std::dynamic_pointer_cast<ListRowButtonItem>(cell->item())) {
            if (buttonItem->buttonTapEventBlock) {
                auto block = buttonItem->buttonTapEventBlock;
                block();
            }
        }
    });
}

void ListRowButtonTableViewCell::configure(const std::shared_ptr<ListRowItem>& item) {
    auto buttonItem = std::dynamic_pointer_cast<ListRowButtonItem>(item);
    button_->setTitle(buttonItem ? buttonItem->caption() : (item ? item->displayTitle() : ""));
    button_->apply(item && item->buttonStyle ? *item->buttonStyle : ButtonStyle::primary);
    button_->setAccessibilityIdentifier(item ? item->id : "");
    ListRowTableViewCell::configure(item);
}

void ListRowButtonTableViewCell::decorateCell(const std::shared_ptr<ListRowItem>& item) {
    ListRowTableViewCell::decorateCell(item);
    if (pinnedToTop_) pinButtonToTop();
}

void ListRowButtonTableViewCell::pinButtonToTop() {
    pinnedToTop_ = true;
    auto margins = stack()->layoutHints().margins;
    margins.top = 0;
    margins.bottom = 0;
    stack()->setLayoutMargins(margins);
}

} // namespace veltroui
