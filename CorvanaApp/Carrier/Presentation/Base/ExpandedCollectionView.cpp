/*
 * Keeps a collection's natural size equal to its content size, so that the surrounding layout
 * grows with the items.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"

namespace veltro {

ExpandedCollectionView::ExpandedCollectionView(platform::Rect frame, platform::CollectionViewFlowLayout layout)
    : platform::CollectionView(frame, std::move(layout)) {}

platform::Size ExpandedCollectionView::intrinsicContentSize() {
    layoutIfNeeded();
    return contentSize();
}

void ExpandedCollectionView::setContentSize(platform::Size size) {
    platform::CollectionView::setContentSize(size);
    // The base stores the size first, so the layout and the delegate both read the new value.
    invalidateIntrinsicContentSize();
    if (auto delegate = expandingDelegate()) delegate->didResize();
}

void ExpandedCollectionView::awakeFromNib() {
    platform::CollectionView::awakeFromNib();
    setScrollEnabled(false);
}

} // namespace veltro
