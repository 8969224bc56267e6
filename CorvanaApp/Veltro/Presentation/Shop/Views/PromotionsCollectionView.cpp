/*
 * Shows promotions as a row of picture cards that scrolls sideways, with this view as data source,
 * delegate and scroll delegate of its inner collection. awakeFromNib does that wiring, so it has
 * to run before the collection can ask for cards. populateCollectionView then replaces the
 * promotions and reloads, and setup fills each card by its index in promotions_. Drags are passed
 * on to the peek layout.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PromotionsCollectionView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Layouts/HorizontalCollectionViewWithPeekFlowLayout.hpp"

namespace veltro {

namespace {
using PromotionsPeekLayout = veltroui::HorizontalCollectionViewWithPeekFlowLayout;

// Finds the layout behind a scroll callback by two casts. The result is null when the scroll view
// is no collection or has another layout, and the drag callbacks then do nothing.
std::shared_ptr<PromotionsPeekLayout> promotionsPeekLayoutOf(const platform::ScrollView& scrollView) {
    const auto* collection = dynamic_cast<const platform::CollectionView*>(&scrollView);
    return collection ? std::dynamic_pointer_cast<PromotionsPeekLayout>(collection->collectionViewLayout()) : nullptr;
}
} // namespace

PromotionsCollectionView::PromotionsCollectionView() {
    collectionView()->setAccessibilityIdentifier("shop.promotions");
    // The width is not known yet and starts at zero; only the height is fixed from the start.
    collectionView()->setFrame({0, 0, 0, kHeight});
}

void PromotionsCollectionView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<PromotionsCollectionView>()};
    });
}

void PromotionsCollectionView::awakeFromNib() {
    SizedCollectionView::awakeFromNib();
    auto collection = collectionView();
    collection->registerCell(cellID, [] { return std::make_shared<platform::CollectionViewCell>(cellID); });
    // shared_from_this needs a shared pointer that already owns the view, so this wiring cannot
    // move into the constructor; the nib factory meets the need with make_shared.
    auto self = std::dynamic_pointer_cast<PromotionsCollectionView>(shared_from_this());
    collection->setDelegate(self);
    collection->setDataSource(self);
    collection->setScrollDelegate(self);
    auto layout = std::make_shared<PromotionsPeekLayout>(true, kPeekWidth, kSpacing, kInset);
    layout->setMostItemWidth(kMostCardWidth);
    collection->setCollectionViewLayout(layout);
}

void PromotionsCollectionView::populateCollectionView(
    const std::vector<rizirara::ShopComponentsEntity::Promotion>& promotions) {
    // The new list must be in place before the reload, because the item count and the cards are
    // read from it. Sizing comes last, as it walks the items the reload leaves in the collection.
    promotions_ = promotions;
    collectionView()->reloadData();
    itemsResized();
}

// Fits each card's content to its item's frame, at origin zero because the content's frame is
// relative to its cell, and then gives the views inside the same height.
void PromotionsCollectionView::itemsResized() {
    for (const auto& item : collectionView()->items()) {
        auto content = item.cell->contentView();
        content->setFrame({0, 0, item.frame.width, item.frame.height});
        for (const auto& view : content->subviews()) {
            ViewLayout::pinViewFlushToSuperView(*view);
            view->setFixedHeight(item.frame.height);
        }
    }
}

// The height is the same for every width, so the width passed in is ignored.
double PromotionsCollectionView::collectionHeight(double) const { return kHeight; }

int PromotionsCollectionView::numberOfItemsInSection(platform::CollectionView&, int) {
    return static_cast<int>(promotions_.size());
}

std::shared_ptr<platform::CollectionViewCell> PromotionsCollectionView::cellForItemAt(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
    auto cell = collection.dequeueReusableCell(cellID, indexPath);
    // Falls back to a new cell with the same identifier, so setup has a cell to fill even when the
    // dequeue returns null.
    if (!cell) cell = std::make_shared<platform::CollectionViewCell>(cellID);
    setup(*cell, indexPath.item());
    return cell;
}

void PromotionsCollectionView::setup(platform::CollectionViewCell& cell, int index) {
    auto content = cell.contentView();
    ViewLayout::setCornerRadius(*content, kCornerRadius);
    // The shadow shows outside the rounded content. The card's shadow (half a
    // point down, an 8-point blur, 30% opaque) is one flag on the window's
    // views, which take no offset, blur or opacity, and the window draws no
    // shadow: the rounded card stands on the page's background alone.
    cell.setShadow(true);
    cell.setClipsToBounds(false);
    // A reused cell already holds its picture view, so that one is looked up and filled again;
    // adding another each time would pile pictures up in the cell.
    std::shared_ptr<platform::ImageView> picture;
    for (const auto& view : content->subviews()) {
        if (auto image = std::dynamic_pointer_cast<platform::ImageView>(view)) picture = image;
    }
    if (!picture) {
        picture = std::make_shared<platform::ImageView>();
        content->addSubview(picture);
    }
    // Guards the read of promotions_ below: with three promotions, indexes 0 to 2 go on and 3
    // returns here, with the card styled but no promotion bound.
    if (index < 0 || index >= static_cast<int>(promotions_.size())) return;
    const auto& promotion = promotions_[index];
    // The card shows only the picture; a screen reader says the promotion's title.
    cell.setIsAccessibilityElement(true);
    cell.setAccessibilityLabel(promotion.title);
    picture->setAccessibilityLabel(promotion.title);
    ImageViewExtensions::downloadImage(*picture, pictureAddress(promotion.image), kPlaceholderImage);
}

void PromotionsCollectionView::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    if (auto layout = promotionsPeekLayoutOf(scrollView)) layout->willBeginDragging();
}

// The target offset comes in as a modifiable reference and is handed to the layout with the
// velocity; without a peek layout it stays as it came.
void PromotionsCollectionView::scrollViewWillEndDragging(platform::ScrollView& scrollView, platform::Point velocity,
                                                         platform::Point& targetContentOffset) {
    if (auto layout = promotionsPeekLayoutOf(scrollView)) layout->willEndDragging(velocity, targetContentOffset);
}

} // namespace veltro
