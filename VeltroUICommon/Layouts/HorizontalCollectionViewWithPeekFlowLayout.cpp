/*
 * Sizes the cards of a horizontal carousel and decides where a drag comes to rest. prepare() has
 * to run first, since it remembers the collection view the drag callbacks look up.
 * willBeginDragging() then notes the starting card, and willEndDragging() picks the card to stop
 * at and overwrites the target offset. Both measure against restingOffset(), which relies on the
 * same itemSize() as the layout itself.
 */
#include "VeltroUICommon/Layouts/HorizontalCollectionViewWithPeekFlowLayout.hpp"

#include <algorithm>
#include <cmath>

namespace veltroui {

// Negative measures become 0, so the size and offset sums can count on values of zero or more.
HorizontalCollectionViewWithPeekFlowLayout::HorizontalCollectionViewWithPeekFlowLayout(bool centerPosition,
                                                                                       double peekWidth,
                                                                                       double spacing, double inset)
    : centerPosition_(centerPosition),
      peekWidth_(std::max(0.0, peekWidth)),
      spacing_(std::max(0.0, spacing)),
      inset_(std::max(0.0, inset)) {}

platform::Size HorizontalCollectionViewWithPeekFlowLayout::itemSize(platform::Size bounds) const {
    // Below the card twice the spacing stays free: room for its shadow and for
    // a scroll bar where the window draws one.
    double width = std::max(0.0, bounds.width - 2.0 * (peekWidth_ + spacing_));
    // With bounds 400 by 200, peek 20 and spacing 10, a card is 340 by 180; a limit of 300 would
    // make it 300 wide.
    if (mostItemWidth_) width = std::min(width, *mostItemWidth_);
    return {width, std::max(0.0, bounds.height - 2.0 * spacing_)};
}

platform::CollectionViewFlowLayout HorizontalCollectionViewWithPeekFlowLayout::prepare(
    const platform::CollectionView& collectionView) {
    // A weak reference, so the layout does not keep the view alive.
    collectionView_ = collectionView.weak_from_this();
    const auto frame = collectionView.frame();
    platform::CollectionViewFlowLayout layout;
    layout.scrollDirection = platform::CollectionViewFlowLayout::ScrollDirection::horizontal;
    layout.itemSize = itemSize({frame.width, frame.height});
    layout.minimumLineSpacing = spacing_;
    layout.minimumInteritemSpacing = spacing_;
    layout.sectionInset = {0.0, inset_, 0.0, inset_};
    return layout;
}

double HorizontalCollectionViewWithPeekFlowLayout::restingOffset(const platform::CollectionView& collectionView,
                                                                 int index) const {
    const double width = collectionView.frame().width;
    const double card = itemSize({width, collectionView.frame().height}).width;
    const int count = collectionView.numberOfItems(0);
    if (count <= 0) return 0.0;
    // Out-of-range indexes go to the first or last card. The empty case has returned already, as
    // the upper bound would otherwise be -1.
    index = std::clamp(index, 0, count - 1);
    const double content = 2.0 * inset_ + count * card + (count - 1) * spacing_;
    const double left = inset_ + index * (card + spacing_);
    const double offset = centerPosition_ ? left - (width - card) / 2.0 : left - inset_;
    // Width 400, card 340, spacing and inset 10, five centred cards: card 2 starts at 710 and
    // rests at 680. Card 0 would rest at -20 and is held at 0; card 4 would rest at 1380 and is
    // held at 1360, the content's 1760 less the width. Content narrower than the view rests at 0.
    return std::clamp(offset, 0.0, std::max(0.0, content - width));
}

std::shared_ptr<const platform::CollectionView> HorizontalCollectionViewWithPeekFlowLayout::collectionView() const {
    // Stored as a plain View, so it is cast back here; the result is null before prepare() or once
    // the view is gone.
    return std::dynamic_pointer_cast<const platform::CollectionView>(collectionView_.lock());
}

std::optional<int> HorizontalCollectionViewWithPeekFlowLayout::nearestItem(
    const platform::CollectionView& collectionView, double offset) const {
    const int count = collectionView.numberOfItems(0);
    std::optional<int> nearest;
    double best = 0.0;
    for (int index = 0; index < count; ++index) {
        const double distance = std::abs(restingOffset(collectionView, index) - offset);
        // The strict comparison keeps the lowest index on a tie, as when several cards share the
        // resting offset at the content's end.
        if (!nearest || distance < best) {
            nearest = index;
            best = distance;
        }
    }
    return nearest;
}

void HorizontalCollectionViewWithPeekFlowLayout::willBeginDragging() {
    auto view = collectionView();
    dragStartItem_ = view ? nearestItem(*view, view->contentOffset().x) : std::nullopt;
}

void HorizontalCollectionViewWithPeekFlowLayout::willEndDragging(platform::Point velocity,
                                                                 platform::Point& targetContentOffset) {
    auto view = collectionView();
    if (!view || !std::isfinite(targetContentOffset.x)) return;
    auto target = nearestItem(*view, targetContentOffset.x);
    if (!target) return;
    // Without a noted start, the card nearest the proposed target stands in for it.
    const int start = dragStartItem_.value_or(*target);
    // A drag that moved the content goes on to the next card its way (a
    // window's scroll step is a drag too); one that did not, to the nearest.
    int index = *target;
    // Counts from the starting card, not the target: from card 2, a fast flick aimed at card 4
    // still stops at 3.
    if (velocity.x > 0) index = start + 1;
    if (velocity.x < 0) index = start - 1;
    // At either end the step would leave the row, so the card there stays put.
    index = std::clamp(index, 0, std::max(0, view->numberOfItems(0) - 1));
    targetContentOffset.x = restingOffset(*view, index);
    // Cleared so that a later drag cannot step on from this one's start.
    dragStartItem_.reset();
}

} // namespace veltroui
