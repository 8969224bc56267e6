#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"

#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"

namespace veltro {

void LabelWithImageView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<LabelWithImageView>()};
    });
}

LabelWithImageView::LabelWithImageView() {
    setAxis(Axis::horizontal);
    auto image = std::make_shared<platform::ImageView>();
    auto label = ornamentable::StyledLabel::make();
    label->setNumberOfLines(0);
    addArrangedSubview(image);
    addArrangedSubview(label);
    imageView_ = image;
    titleLabel_ = label;
}

void LabelWithImageView::setImageAlignment(ImageAlignment alignment) { imageAlignment_ = alignment; }

void LabelWithImageView::setPadding(Padding padding) { padding_ = padding; }

void LabelWithImageView::setCustomAccessibility() {}

} // namespace veltro
