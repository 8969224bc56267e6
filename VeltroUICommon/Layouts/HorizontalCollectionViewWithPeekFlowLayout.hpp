#pragma once

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Geometry.hpp"

#include <memory>
#include <optional>

namespace veltroui {

// A one-row carousel of cards in which the neighbours of the card in sight
// peek in at the sides. Every card is as high as the collection view less
// twice the spacing (free below it) and as wide as it less twice (peek width
// + spacing); the cards stand `spacing`
// apart, the first and the last `inset` from the content's ends. A drag comes
// to rest on a card: with `centerPosition` the card is centred, so each
// neighbour shows `peekWidth` (the first and the last card rest at the
// content's ends); without it the card rests `inset` from the left edge. A
// drag moves one card on from where it began, the way it moved the content,
// however far it went; a drag that did not move it rests on the nearest card.
class HorizontalCollectionViewWithPeekFlowLayout : public platform::CollectionViewLayout {
public:
    HorizontalCollectionViewWithPeekFlowLayout(bool centerPosition, double peekWidth, double spacing, double inset);

    bool centerPosition() const { return centerPosition_; }
    double peekWidth() const { return peekWidth_; }
    double spacing() const { return spacing_; }
    double inset() const { return inset_; }
    // The widest a card gets (none: no limit): on a wide window the cards keep
    // their width and stand side by side, where one card as wide as the
    // window less the peeks left its neighbour stranded at the far edge.
    void setMostItemWidth(std::optional<double> width) { mostItemWidth_ = width; }

    // The flow values for the collection view's frame; remembers the view
    // (weakly) for the drag callbacks.
    platform::CollectionViewFlowLayout prepare(const platform::CollectionView& collectionView) override;
    // A card's size in a collection view of that size (never below zero).
    platform::Size itemSize(platform::Size bounds) const;
    // The horizontal offset at which card `index` rests in the collection view.
    double restingOffset(const platform::CollectionView& collectionView, int index) const;

    // The drag callbacks of the collection view's scroll delegate; nothing
    // when the layout has no collection view (yet).
    void willBeginDragging();
    void willEndDragging(platform::Point velocity, platform::Point& targetContentOffset);

private:
    std::shared_ptr<const platform::CollectionView> collectionView() const;
    // The card whose resting offset is nearest to `offset`; none without cards.
    std::optional<int> nearestItem(const platform::CollectionView& collectionView, double offset) const;

    bool centerPosition_;
    double peekWidth_;
    double spacing_;
    double inset_;
    std::optional<double> mostItemWidth_;
    std::weak_ptr<const platform::View> collectionView_;
    std::optional<int> dragStartItem_;
};

} // namespace veltroui
