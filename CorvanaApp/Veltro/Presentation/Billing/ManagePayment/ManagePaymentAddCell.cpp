/*
 * Builds the add-payment row and carries a tap on its plus button to a replaceable closure. make()
 * wires the button once, and the closure is looked up at the moment of the tap, so configure() and
 * decorateCell() can swap it without touching the wiring.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentAddCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAddPaymentDetailItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

#include <vector>

namespace veltro {

ManagePaymentAddCell::ManagePaymentAddCell() {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setSpacing(12);
    row->setLayoutMargins({14, 16, 14, 16});
    titleLabel_ = std::make_shared<platform::Label>();
    titleLabel_->setNumberOfLines(0);
    addButton_ = std::make_shared<platform::Button>();
    addButton_->setTitle("+");
    addButton_->setTitleColor(veltroui::Colors::appBlueColor());
    addButton_->setTitleFont(veltroui::Fonts::regularXXLarge());
    // The "+" itself is small; the fixed 44 by 44 gives a finger enough area to hit.
    addButton_->setFixedWidth(44);
    addButton_->setFixedHeight(44);
    row->addArrangedSubview(titleLabel_);
    row->addArrangedSubview(addButton_);
    stack_->addArrangedSubview(row);
}

std::shared_ptr<ManagePaymentAddCell> ManagePaymentAddCell::make() {
    auto cell = std::make_shared<ManagePaymentAddCell>();
    std::weak_ptr<ManagePaymentAddCell> weak = cell;
    // The cell owns the button, so the action holds the cell weakly; a strong pointer would keep
    // the cell alive through its own button.
    cell->addButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto self = weak.lock()) self->buttonTouchUpInside();
    });
    cell->awakeFromNib();
    return cell;
}

void ManagePaymentAddCell::registerNib() {
    if (platform::Nib::exists(kNibName)) return;
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

void ManagePaymentAddCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto add = std::dynamic_pointer_cast<ListRowAddPaymentDetailItem>(item)) {
        // A missing title clears the label, so a reused cell does not show the title of an earlier
        // item.
        titleLabel_->setText(add->titleLabel.value_or(""));
        // The button shows only "+": it is said as the row's title.
        addButton_->setAccessibilityLabel(titleLabel_->text());
        buttonPressedEventBlock = add->buttonPressedEventBlock;
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ManagePaymentAddCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto add = std::dynamic_pointer_cast<ListRowAddPaymentDetailItem>(item);
    if (!add) return;
    // Taken here as well as in configure(), so the button runs this item's closure whichever of
    // the two came last.
    buttonPressedEventBlock = add->buttonPressedEventBlock;
    titleLabel_->setTextColor(platform::Color::black());
    titleLabel_->setFont(veltroui::Fonts::lightXXLarge());
    setBackgroundColor(platform::Color::white());
}

void ManagePaymentAddCell::buttonTouchUpInside() {
    if (buttonPressedEventBlock) buttonPressedEventBlock();
}

void ManagePaymentAddCell::setCustomAccessibility() {
    auto content = contentView();
    // An accessible container hides the views inside it from a screen reader, so it has to carry
    // the button trait and the title itself. Call this after the title is set, since the text is
    // copied.
    content->setIsAccessibilityElement(true);
    content->setAccessibilityLabel(titleLabel_->text());
    content->setAccessibilityTraits(platform::AccessibilityTraits::button);
    addButton_->setAccessibilityLabel(titleLabel_->text());
}

} // namespace veltro
