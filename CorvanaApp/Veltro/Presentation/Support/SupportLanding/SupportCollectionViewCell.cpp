/*
 * Lays out a tile once, in the constructor, as a centred column of picture and title, and refills
 * it from a list item at each configure. Registration supplies a factory for the tile in place of
 * a nib file. The accessibility label is taken from the title label, so it follows the text set
 * last.
 */
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportCollectionViewCell.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/CollectionViewManager.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

// The reuse identifier comes from the manager, which dequeues with the same constant; a differing
// one would part the cell from its requests.
SupportCollectionViewCell::SupportCollectionViewCell()
    : platform::CollectionViewCell(CollectionViewManager::kReuseIdentifier),
      supportImage_(std::make_shared<platform::ImageView>()),
      supportLabel_(std::make_shared<platform::Label>()) {
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setAlignment(platform::StackView::Alignment::center);
    column->setSpacing(6);
    supportImage_->setFixedWidth(kImageSide);
    supportImage_->setFixedHeight(kImageSide);
    supportLabel_->setNumberOfLines(2);
    supportLabel_->setTextAlignment(platform::TextAlignment::center);
    column->addArrangedSubview(supportImage_);
    column->addArrangedSubview(supportLabel_);
    contentView()->addSubview(column);
    setBackgroundColor(veltroui::Colors::appWhiteColor());
}

void SupportCollectionViewCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<SupportCollectionViewCell>()};
    });
}

void SupportCollectionViewCell::configure(const veltroui::ListRowItem& item) {
    // An item without a title sets an empty text, and one without an image name clears the picture
    // below, so a reused tile shows nothing of its last topic.
    supportLabel_->setText(item.title.value_or(""));
    supportLabel_->setTextColor(veltroui::Colors::appBlueColor());
    // A name the resources hold no image for shows no image, rather than one
    // the window would look up and warn about at every redraw.
    supportImage_->setImage(item.imageName ? platform::Image::namedIfPresent(*item.imageName) : std::nullopt);
    // This has to follow setText, since it copies the label's text as it stands.
    setCustomAccessibility();
}

void SupportCollectionViewCell::setCustomAccessibility() {
    setIsAccessibilityElement(true);
    setAccessibilityLabel(supportLabel_->text());
}

} // namespace veltro
