/*
 * Builds the picture and text layout of one line and registers it under its nib name. The picture
 * stands at the left, and beside it a vertical stack holds the three text lines and, nested below
 * them, the agreement stack. The labels start without content; whoever loads the view fills them
 * through the getters.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/SubscriberView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

SubscriberView::SubscriberView()
    : platform::StackView(),
      deviceImageView_(std::make_shared<platform::ImageView>()),
      name_(CellOutlets::styledLabel(ornamentable::FontStyle::CellTitle)),
      deviceName_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      phoneNumber_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      leaseInfoStack_(std::make_shared<platform::StackView>()),
      leaseInfo_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      payoffInfo_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)) {
    setAxis(platform::StackView::Axis::horizontal);
    setSpacing(16);
    setLayoutMargins({8, 16, 8, 16});
    // Keeps the picture and the texts level at the top when the text column grows taller than the
    // picture's 96 points.
    setAlignment(platform::StackView::Alignment::leading);
    deviceImageView_->setFixedWidth(64);
    deviceImageView_->setFixedHeight(96);
    addArrangedSubview(deviceImageView_);
    auto texts = std::make_shared<platform::StackView>();
    texts->setAxis(platform::StackView::Axis::vertical);
    texts->setSpacing(2);
    texts->addArrangedSubview(name_);
    texts->addArrangedSubview(deviceName_);
    texts->addArrangedSubview(phoneNumber_);
    leaseInfoStack_->setAxis(platform::StackView::Axis::vertical);
    leaseInfoStack_->setSpacing(2);
    // Zero means no line limit, so long agreement and payoff texts wrap instead of being cut off.
    leaseInfo_->setNumberOfLines(0);
    payoffInfo_->setNumberOfLines(0);
    leaseInfoStack_->addArrangedSubview(leaseInfo_);
    leaseInfoStack_->addArrangedSubview(payoffInfo_);
    texts->addArrangedSubview(leaseInfoStack_);
    addArrangedSubview(texts);
}

// Has to run before the name is loaded; the factory makes a separate view each time, so cards do
// not share labels.
void SubscriberView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<SubscriberView>()};
    });
}

} // namespace veltro
