/*
 * Shows the primary line's number through a presenter the cell creates for itself. Configuring
 * links the presenter to the cell, starts the load and sets the colours; the number reaches the
 * label later through titleLabel().
 */
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

SubscriberTableViewCell::SubscriberTableViewCell() : presenterObject_(std::make_shared<SubscriberPresenter>()) {
    titleLabel_ = CellOutlets::styledLabel(ornamentable::FontStyle::H3);
    titleLabel_->setAccessibilityIdentifier("subscriber.primaryNumber");
    stack_->addArrangedSubview(titleLabel_);
}

void SubscriberTableViewCell::refresh() {
    // The link must come before presentScene, since the presenter finds the label through it. It
    // can't be made in the constructor, where shared_from_this isn't usable yet.
    presenterObject_->setCell(std::static_pointer_cast<SubscriberTableViewCell>(shared_from_this()));
    presenterObject_->presentScene();
}

void SubscriberTableViewCell::configure() {
    refresh();
    titleLabel_->setBackgroundColor(veltroui::Colors::appBlackColor());
    setBackgroundColor(veltroui::Colors::appBlackColor());
    setSelectionStyle(SelectionStyle::none);
    titleLabel_->setTextColor(veltroui::Colors::appWhiteColor());
}

// A null item returns before anything is loaded or recoloured.
void SubscriberTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    configure();
    decorateCell(item);
}

void SubscriberTableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>&) {
    setAccessoryType(AccessoryType::none);
    // The row takes no touches; it only displays the number.
    setUserInteractionEnabled(false);
    presenterObject_->presentScene();
}

} // namespace veltro
