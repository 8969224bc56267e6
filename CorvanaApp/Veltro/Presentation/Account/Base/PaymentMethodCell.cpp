/*
 * Lays out a payment method as a vertical row: title, then image and last-four label side by side,
 * then the expiry label. Only the arrangement is done here; texts and image are left to whoever
 * holds the cell, through its getters.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Base/PaymentMethodCell.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

PaymentMethodCell::PaymentMethodCell()
    : paymentMethodLabel_(makeLabel(ornamentable::FontStyle::H3)), cardImage_(std::make_shared<platform::ImageView>()),
      cardLastFourLabel_(makeLabel(ornamentable::FontStyle::Body1)),
      expiresLabel_(makeLabel(ornamentable::FontStyle::Body1)) {
    cardImage_->setFixedWidth(38);
    cardImage_->setFixedHeight(24);
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::horizontal);
    card->setSpacing(12);
    card->addArrangedSubview(cardImage_);
    card->addArrangedSubview(cardLastFourLabel_);
    stack_->setSpacing(8);
    stack_->addArrangedSubview(paymentMethodLabel_);
    stack_->addArrangedSubview(card);
    stack_->addArrangedSubview(expiresLabel_);
}

// The constructor leaves awakeFromNib() uncalled, so a cell built directly with make_shared misses
// that step.
std::shared_ptr<PaymentMethodCell> PaymentMethodCell::make() {
    auto cell = std::make_shared<PaymentMethodCell>();
    cell->awakeFromNib();
    return cell;
}

} // namespace veltro
