/*
 * Lays out a feature's icon over its title and makes the grid that shows such cells. makeGrid ties
 * the parts together: it makes sure the nib is registered, sizes the items from the main screen
 * and registers the cell for reuse.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/FeatureCollectionCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

FeatureCollectionCell::FeatureCollectionCell()
    : platform::CollectionViewCell(kReuseIdentifier),
      iconImage_(std::make_shared<platform::ImageView>()),
      titleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Legal)) {
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setAlignment(platform::StackView::Alignment::center);
    column->setSpacing(4);
    iconImage_->setFixedWidth(kIconSide);
    iconImage_->setFixedHeight(kIconSide);
    titleLabel_->setNumberOfLines(2);
    titleLabel_->setTextAlignment(platform::TextAlignment::center);
    column->addArrangedSubview(iconImage_);
    column->addArrangedSubview(titleLabel_);
    contentView()->addSubview(column);
}

void FeatureCollectionCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<FeatureCollectionCell>()};
    });
}

platform::Size FeatureCollectionCell::estimatedItemSize() {
    // On a screen 400 wide the grid counts as 320, an item is 105.6 wide and 79.2 high. Three
    // items take 316.8 of the 320, so they fit in one row as long as the spacing between them
    // stays 0.
    const double width = kItemWidthShare * kGridWidthShare * platform::Screen::main()->bounds().width;
    return {width, width * kItemAspect};
}

std::shared_ptr<ExpandedCollectionView> FeatureCollectionCell::makeGrid() {
    // Registered on first use, so callers need no setup and later grids reuse the registration.
    if (!platform::Nib::exists(kNibName)) registerNib();
    platform::CollectionViewFlowLayout layout;
    layout.itemSize = estimatedItemSize();
    // Three items fill the grid's row; rows sit close.
    layout.minimumInteritemSpacing = 0;
    layout.minimumLineSpacing = 4;
    auto grid = std::make_shared<ExpandedCollectionView>(platform::Rect{}, layout);
    // Called by hand because the grid is constructed in code and not loaded from a nib.
    grid->awakeFromNib();
    grid->setAllowsSelection(false);
    grid->registerNib(kNibName, kReuseIdentifier);
    return grid;
}

} // namespace veltro
