#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"

#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

LabelWithImageView::LabelWithImageView()
    : titleLabel_(ornamentable::StyledLabel::make()), imageView_(std::make_shared<platform::ImageView>()) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setSpacing(8);
    imageView_->setFixedWidth(20);
    imageView_->setFixedHeight(20);
    row->addArrangedSubview(titleLabel_);
    row->addArrangedSubview(imageView_);
    addSubview(row);
}

} // namespace veltro
