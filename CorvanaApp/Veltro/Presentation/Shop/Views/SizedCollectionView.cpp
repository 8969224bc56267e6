#include "CorvanaApp/Veltro/Presentation/Shop/Views/SizedCollectionView.hpp"

#include "Platform/Text/PercentEncoding.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"

#include <cmath>
#include <cstring>

namespace veltro {

SizedCollectionView::SizedCollectionView(platform::CollectionViewFlowLayout layout)
    : collectionView_(std::make_shared<platform::CollectionView>(platform::Rect{}, layout)) {
    addSubview(collectionView_);
}

std::string SizedCollectionView::pictureAddress(const std::string& imagePath) {
    // What may stand in a link's query stays as it is; everything else is
    // escaped. The content server's address has each segment of the path
    // escaped already, so every "%" in it begins an escape and stays: escaped
    // again, "all phones.png" would be asked for as "all%2520phones.png", and
    // a picture whose name holds a space or an accent would never load.
    return platform::PercentEncoding::encode(AemEndPoint::image(imagePath).endpointString(), [](unsigned char c) {
        return platform::PercentEncoding::isUnreserved(c) || (c != 0 && std::strchr("!$&'()*+,;=:@/?%", c));
    });
}

double SizedCollectionView::availableWidth() const {
    double width = 0;
    for (auto ancestor = superview(); width <= 0 && ancestor; ancestor = ancestor->superview()) {
        auto scroll = std::dynamic_pointer_cast<platform::ScrollView>(ancestor);
        if (scroll && scroll->hasVisibleSizeSet()) width = scroll->visibleSize().width;
    }
    if (width <= 0) width = frame().width;
    for (auto ancestor = superview(); width <= 0 && ancestor; ancestor = ancestor->superview()) {
        width = ancestor->frame().width;
    }
    return width > 0 ? width : platform::Screen::main()->bounds().width;
}

void SizedCollectionView::fitToWidth(double width) {
    auto frame = collectionView_->frame();
    frame.width = width;
    collectionView_->setFrame(frame);
    collectionView_->invalidateLayout();
    // Whole points: a box a fraction shorter than its items would scroll.
    frame.height = std::ceil(collectionHeight(width));
    collectionView_->setFrame(frame);
    collectionView_->invalidateLayout();
    itemsResized();
    invalidateIntrinsicContentSize();
}

double SizedCollectionView::contentHeight(double width) const { return std::ceil(collectionHeight(width)); }

void SizedCollectionView::layoutSubviews() {
    const double width = availableWidth();
    if (width != collectionView_->frame().width) fitToWidth(width);
}

void SizedCollectionView::didMoveToSuperview() {
    platform::View::didMoveToSuperview();
    fitToWidth(availableWidth());
}

} // namespace veltro
