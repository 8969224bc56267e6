#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CollectionViewCells/ButtonCollectionViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

ButtonCollectionViewCell::ButtonCollectionViewCell() {
    containerView_ = std::make_shared<platform::View>(platform::Rect{0, 0, 112, kPillHeight});
    containerView_->setFixedHeight(kPillHeight);
    stackView_ = std::make_shared<platform::StackView>();
    stackView_->setSpacing(6);
    stackView_->setAlignment(platform::StackView::Alignment::center);
    stackView_->setLayoutMargins({8, 16, 8, 16});
    imageView_ = std::make_shared<platform::ImageView>();
    imageView_->setImageNamed(kSelectedImage);
    imageView_->setFixedWidth(16);
    imageView_->setFixedHeight(16);
    titleLabel_ = CellOutlets::styledLabel(ornamentable::FontStyle::Body1);
    titleLabel_->setNumberOfLines(1);
    titleLabel_->setTextAlignment(platform::TextAlignment::center);
    stackView_->addArrangedSubview(imageView_);
    stackView_->addArrangedSubview(titleLabel_);
    containerView_->addSubview(stackView_);
    contentView()->addSubview(containerView_);
    // A pill is one of the chooser's options: a screen reader says it picked or not.
    setAccessibilityTraits(accessibilityTraits() | platform::AccessibilityTraits::choice);
}

void ButtonCollectionViewCell::awakeFromNib() {
    platform::CollectionViewCell::awakeFromNib();
    imageView_->setHidden(true);
    containerView_->setCornerRadius(containerView_->frame().height / 2);
    containerView_->setBorderWidth(kBorderWidth);
    containerView_->setBorderColor(veltroui::Colors::buttonInactiveBackgroundColor());
    containerView_->setClipsToBounds(true);
}

void ButtonCollectionViewCell::setSelected(bool selected) {
    platform::CollectionViewCell::setSelected(selected);
    if (isCellSelected()) {
        imageView_->setHidden(false);
        containerView_->setBackgroundColor(veltroui::Colors::appBlueColor());
        titleLabel_->setTextColor(veltroui::Colors::appWhiteColor());
        containerView_->setBorderWidth(0);
    } else {
        imageView_->setHidden(true);
        containerView_->setBackgroundColor(veltroui::Colors::appWhiteColor());
        titleLabel_->setTextColor(veltroui::Colors::appBlackColor());
        containerView_->setBorderWidth(kBorderWidth);
    }
}

// A cell given out again shows no earlier choice's text: its user sets the
// title of the choice it now draws, and a pill left with the old one would
// offer a date or time that is not there for a moment.
void ButtonCollectionViewCell::prepareForReuse() {
    platform::CollectionViewCell::prepareForReuse();
    titleLabel_->setText("");
}

} // namespace veltro
