#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

CurrentDeviceView::CurrentDeviceView()
    : deviceNameLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::CellTitle)),
      deviceContractTypeLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      phoneNumberLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      deviceImageView_(std::make_shared<platform::ImageView>()) {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(12);
    deviceImageView_->setFixedWidth(48);
    deviceImageView_->setFixedHeight(64);
    stack_->addArrangedSubview(deviceImageView_);
    auto texts = std::make_shared<platform::StackView>();
    texts->setAxis(platform::StackView::Axis::vertical);
    texts->setSpacing(2);
    texts->addArrangedSubview(deviceNameLabel_);
    texts->addArrangedSubview(deviceContractTypeLabel_);
    texts->addArrangedSubview(phoneNumberLabel_);
    stack_->addArrangedSubview(texts);
}

} // namespace veltro
