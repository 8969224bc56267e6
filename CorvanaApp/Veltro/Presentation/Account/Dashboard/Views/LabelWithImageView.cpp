#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"

#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"

namespace veltro {

LabelWithImageView::LabelWithImageView()
    : titleLabel_(ornamentable::StyledLabel::make()), imageView_(std::make_shared<platform::ImageView>()) {
    addSubview(titleLabel_);
    addSubview(imageView_);
}

} // namespace veltro
