#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionViewDelegate.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>
#include <cmath>

namespace veltro {

namespace {
platform::CollectionViewFlowLayout filterGridLayout() {
    platform::CollectionViewFlowLayout layout;
    layout.sectionInset = {FiltersCollectionView::kSpacing, FiltersCollectionView::kSideInset,
                           FiltersCollectionView::kSpacing, FiltersCollectionView::kSideInset};
    layout.minimumLineSpacing = FiltersCollectionView::kSpacing;
    // Two cards fill a row exactly: a hair less room, so the second never wraps on a rounding error.
    layout.minimumInteritemSpacing = FiltersCollectionView::kSpacing - 1e-6;
    return layout;
}

std::shared_ptr<platform::ImageView> filterPictureOf(platform::CollectionViewCell& cell) {
    std::shared_ptr<platform::ImageView> picture;
    for (const auto& view : cell.contentView()->subviews()) {
        if (auto image = std::dynamic_pointer_cast<platform::ImageView>(view)) picture = image;
    }
    return picture;
}
} // namespace

FiltersCollectionView::FiltersCollectionView() : SizedCollectionView(filterGridLayout()) {
    collectionView()->setAccessibilityIdentifier("shop.filters");
    collectionView()->setScrollEnabled(false);
}

void FiltersCollectionView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<FiltersCollectionView>()};
    });
}

void FiltersCollectionView::awakeFromNib() {
    SizedCollectionView::awakeFromNib();
    auto collection = collectionView();
    collection->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    collection->registerCell(cellID, [] { return std::make_shared<platform::CollectionViewCell>(cellID); });
    auto self = std::dynamic_pointer_cast<FiltersCollectionView>(shared_from_this());
    collection->setDelegate(self);
    collection->setDataSource(self);
}

void FiltersCollectionView::populateCollectionView(const std::vector<Filter>& filters) {
    filters_ = filters;
    collectionView()->reloadData();
    fitToWidth(availableWidth());
}

platform::Size FiltersCollectionView::cardSize(double width) {
    const double cardWidth = std::max(0.0, (width - 2 * kSideInset - kSpacing) / 2);
    return {cardWidth, cardWidth * 0.65};
}

double FiltersCollectionView::collectionHeight(double width) const {
    const auto rows = static_cast<double>((filters_.size() + 1) / 2);
    if (rows == 0) return 0;
    return 2 * kSpacing + rows * cardSize(width).height + (rows - 1) * kSpacing;
}

int FiltersCollectionView::numberOfItemsInSection(platform::CollectionView&, int) {
    return static_cast<int>(filters_.size());
}

std::optional<platform::Size> FiltersCollectionView::sizeForItemAt(platform::CollectionView& collection,
                                                                   const platform::IndexPath&) {
    return cardSize(collection.frame().width);
}

std::shared_ptr<platform::CollectionViewCell> FiltersCollectionView::cellForItemAt(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
    auto cell = collection.dequeueReusableCell(cellID, indexPath);
    if (!cell) cell = std::make_shared<platform::CollectionViewCell>(cellID);
    setup(*cell, indexPath.item());
    return cell;
}

void FiltersCollectionView::setup(platform::CollectionViewCell& cell, int index) {
    ViewLayout::setCornerRadius(cell, kCornerRadius);
    // The shadow shows outside the card. The views here draw one card shadow
    // for every card (a faint blur around the rounded card); a card's own
    // offset, blur and opacity have no setting of their own.
    cell.setShadow(true);
    cell.setClipsToBounds(false);
    cell.setBackgroundColor(veltroui::Colors::appWhiteColor());
    auto picture = filterPictureOf(cell);
    if (!picture) {
        picture = std::make_shared<platform::ImageView>();
        // The whole picture, fitted inside the card's margins in its own
        // proportions: a wide picture is never cut at its sides.
        picture->setContentMode(platform::ImageView::ContentMode::scaleAspectFit);
        cell.contentView()->addSubview(picture);
    }
    if (index < 0 || index >= static_cast<int>(filters_.size())) return;
    const auto& filter = filters_[index];
    // The card shows only the picture; a screen reader names the filter.
    cell.setIsAccessibilityElement(true);
    cell.setAccessibilityLabel(filter.title);
    ImageViewExtensions::downloadImage(*picture, pictureAddress(filter.image), "", std::string(kErrorImage));
}

void FiltersCollectionView::itemsResized() {
    // The picture keeps a third of the card's width clear above and below and
    // half of its height at the sides.
    for (const auto& item : collectionView()->items()) {
        const double vertical = item.frame.width * 0.33 / 2;
        const double sideways = item.frame.height * 0.5 / 2;
        auto content = item.cell->contentView();
        content->setFrame({0, 0, item.frame.width, item.frame.height});
        content->setLayoutMargins({vertical, sideways, vertical, sideways});
        auto picture = filterPictureOf(*item.cell);
        if (!picture) continue;
        const double height = std::max(0.0, item.frame.height - 2 * vertical);
        const double width = std::max(0.0, item.frame.width - 2 * sideways);
        picture->setFrame({sideways, vertical, width, height});
        // Both sides fixed, so that the picture is fitted inside them.
        picture->setFixedWidth(width);
        picture->setFixedHeight(height);
    }
}

void FiltersCollectionView::didSelectItemAt(platform::CollectionView& collection,
                                            const platform::IndexPath& indexPath) {
    collection.selectItem(std::nullopt);
    auto told = delegate();
    if (!told || indexPath.item() < 0 || indexPath.item() >= static_cast<int>(filters_.size())) return;
    // A copy: the delegate may replace the filters while it handles the tap.
    const Filter filter = filters_[indexPath.item()];
    told->filterClicked(filter);
}

} // namespace veltro
