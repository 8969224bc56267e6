/*
 * Draws one payment method as an image beside a column of three text lines: title, number and
 * expired notice. configure fills these from the row item, and decorateCell turns the item's style
 * into the checkmark of the chosen row.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/TableViewCells/SelectPaymentTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSelectPaymentDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

namespace {

// Cells are reused, so the old text is cleared even when the new item has none. Otherwise a valid
// card could show the expired line of the row drawn before it.
void showSelectPaymentText(ornamentable::StyledLabel& label, const std::optional<platform::AttributedString>& text) {
    CellOutlets::clear(label);
    if (text) label.setAttributedText(*text);
}

} // namespace

SelectPaymentTableViewCell::SelectPaymentTableViewCell() {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(12);
    cardImage_ = std::make_shared<platform::ImageView>();
    cardImage_->setFixedWidth(40);
    cardImage_->setFixedHeight(26);
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setSpacing(2);
    titleLabel_ = CellOutlets::styledLabel(ornamentable::FontStyle::CellTitle);
    cardLastFourLabel_ = CellOutlets::styledLabel(ornamentable::FontStyle::Body1);
    expireLabel_ = CellOutlets::styledLabel(ornamentable::FontStyle::Body1);
    titleLabel_->setAccessibilityIdentifier("selectPayment.title");
    cardLastFourLabel_->setAccessibilityIdentifier("selectPayment.number");
    expireLabel_->setAccessibilityIdentifier("selectPayment.expired");
    // The order of these calls is the order of the lines from top to bottom.
    column->addArrangedSubview(titleLabel_);
    column->addArrangedSubview(cardLastFourLabel_);
    column->addArrangedSubview(expireLabel_);
    stack_->addArrangedSubview(cardImage_);
    stack_->addArrangedSubview(column);
}

void SelectPaymentTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // An item of another type leaves the image and labels untouched, but the base class still
    // configures the cell with it.
    if (auto payment = std::dynamic_pointer_cast<ListRowSelectPaymentDetailItem>(item)) {
        showSelectPaymentText(*titleLabel_, payment->attributedTitle);
        cardImage_->setImage(payment->paymentImage);
        showSelectPaymentText(*cardLastFourLabel_, payment->attributedSubTitle);
        showSelectPaymentText(*expireLabel_, payment->attributedSubsubTitle);
    }
    veltroui::ListRowTableViewCell::configure(item);
    // Comes after the base configure so that nothing done there can replace it. The choice is
    // shown by the checkmark, not by a highlight.
    setSelectionStyle(SelectionStyle::none);
}

void SelectPaymentTableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto payment = std::dynamic_pointer_cast<ListRowSelectPaymentDetailItem>(item);
    // An item of another type, or one without a style, leaves the accessory as it is.
    if (!payment || !payment->style) return;
    // The presenter gives style4 to the row whose id equals the selected one. The other case sets
    // none explicitly, so a reused cell loses an earlier checkmark.
    setAccessoryType(*payment->style == veltroui::ListRowStyle::style4 ? AccessoryType::checkmark
                                                                       : AccessoryType::none);
}

} // namespace veltro
