/*
 * Shows the kinds of device as tiles in a grid that sizes itself to its content.
 * populateCollectionView stores the options, and fitToWidth then derives tile size, insets, gaps
 * and finally the height from the width and the number of options. It runs again when the view
 * gets a superview or is laid out, since the usable width may have changed. A tapped tile goes to
 * the delegate as the option it stands for.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceCollectionView.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddDeviceViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceCollectionViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceDelegate.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>
#include <cmath>

namespace veltro {

AddNewDeviceCollectionView::AddNewDeviceCollectionView() {
    platform::CollectionViewFlowLayout layout;
    layout.minimumInteritemSpacing = kTileSpacing;
    layout.minimumLineSpacing = kTileSpacing;
    collectionView_ = std::make_shared<platform::CollectionView>(platform::Rect{}, layout);
    addSubview(collectionView_);
}

// Both registrations are needed: the first lets the grid be made by name, the second lets
// awakeFromNib register the tile cell with the collection view.
void AddNewDeviceCollectionView::registerNibs() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<AddNewDeviceCollectionView>()};
    });
    platform::Nib::registerNib(AddNewDeviceCollectionViewCell::kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<AddNewDeviceCollectionViewCell>()};
    });
}

void AddNewDeviceCollectionView::awakeFromNib() {
    platform::View::awakeFromNib();
    setBackgroundColor(veltroui::Colors::actionSheetBackgroundColor());
    collectionView_->setBackgroundColor(veltroui::Colors::actionSheetBackgroundColor());
    collectionView_->registerNib(AddNewDeviceCollectionViewCell::kNibName, cellID);
    // Done here and not in the constructor, because shared_from_this needs a shared_ptr that
    // already owns the object, and there is none during construction.
    auto self = std::dynamic_pointer_cast<AddNewDeviceCollectionView>(shared_from_this());
    collectionView_->setDelegate(self);
    collectionView_->setDataSource(self);
}

// The options are stored first, as both the reload and the fit read newDevicesArray_; the insets
// and gaps depend on its size.
void AddNewDeviceCollectionView::populateCollectionView(
    const std::vector<std::shared_ptr<const AddDeviceViewModel>>& devicesOptions) {
    newDevicesArray_ = devicesOptions;
    collectionView_->reloadData();
    fitToWidth(availableWidth());
}

double AddNewDeviceCollectionView::availableWidth() const {
    // The grid takes the width it is given, else that of what holds it, else the screen's.
    double width = frame().width;
    for (auto ancestor = superview(); width <= 0 && ancestor; ancestor = ancestor->superview()) {
        width = ancestor->frame().width;
    }
    return width > 0 ? width : platform::Screen::main()->bounds().width;
}

// A grid filled before it had a superview may have been fitted to the screen's width. Now an
// ancestor's width may be found, so the fit is repeated.
void AddNewDeviceCollectionView::didMoveToSuperview() {
    platform::View::didMoveToSuperview();
    fitToWidth(availableWidth());
}

platform::Size AddNewDeviceCollectionView::tileSize(double width) {
    const double tileWidth = width * TILE_WIDTH_RATIO;
    return {tileWidth, tileWidth * ASPECT_RATIO};
}

// Side margin of a row that is not full; an empty grid or a full row has none. A single tile is
// centred: if the tile were 80 wide in a width of 320, the inset would be (320 - 80) / 2 = 120.
// For two such tiles it would be (320 - 3 * 80) / 2 = 40. Tiles too wide for the formula give 0,
// never a negative inset.
double AddNewDeviceCollectionView::sideInset(double width, std::size_t count) {
    if (count == 0 || static_cast<double>(count) >= MAX_CELLS_PER_ROW) return 0.0;
    const double n = static_cast<double>(count);
    const double tile = tileSize(width).width;
    if (count == 1) return std::max(0.0, (width - tile) / 2.0);
    return std::max(0.0, (width - (n + 1.0) * tile) / n);
}

// Shares out what the insets and tiles leave over among the n - 1 gaps. Two tiles of 80 in 320
// with insets of 40 would leave 320 - 80 - 160 = 80 for their one gap. Counts below 2 return
// early, which also keeps the division from meeting n - 1 = 0.
double AddNewDeviceCollectionView::tileSpacing(double width, std::size_t count) {
    if (count < 2 || static_cast<double>(count) >= MAX_CELLS_PER_ROW) return kTileSpacing;
    const double n = static_cast<double>(count);
    const double spare = width - 2.0 * sideInset(width, count) - n * tileSize(width).width;
    return std::max(0.0, spare / (n - 1.0));
}

int AddNewDeviceCollectionView::numberOfItemsInSection(platform::CollectionView&, int) {
    return static_cast<int>(newDevicesArray_.size());
}

std::shared_ptr<platform::CollectionViewCell> AddNewDeviceCollectionView::cellForItemAt(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<AddNewDeviceCollectionViewCell>(collection.dequeueReusableCell(cellID, indexPath));
    // The collection view must be given some cell, so a failed dequeue or an index outside the
    // options yields a plain empty one.
    if (!cell || indexPath.item() < 0 || indexPath.item() >= static_cast<int>(newDevicesArray_.size())) {
        return std::make_shared<platform::CollectionViewCell>();
    }
    const auto& option = *newDevicesArray_[indexPath.item()];
    // The content link comes encoded already; encoding it again would name another file.
    ImageViewExtensions::downloadImage(*cell->deviceImageView(), AemEndPoint::image(option.imageName).endpointString(),
                                       "", std::string(kErrorImage));
    cell->deviceImageTitle()->setAttributedText(
        StyledText::getAttributedText(option.imageTitle, ornamentable::FontStyle::SectionTitle));
    cell->setCustomAccessibility();
    return cell;
}

// Uses the same tileSize as fitToWidth, from the frame width that fitToWidth has set, so the
// delegate's answer and the layout's itemSize agree.
std::optional<platform::Size> AddNewDeviceCollectionView::sizeForItemAt(platform::CollectionView& collection,
                                                                        const platform::IndexPath&) {
    return tileSize(collection.frame().width);
}

platform::EdgeInsets AddNewDeviceCollectionView::insetForSectionAt(platform::CollectionView& collection, int) {
    const double side = sideInset(collection.frame().width, newDevicesArray_.size());
    return {0.0, side, 0.0, side};
}

void AddNewDeviceCollectionView::didSelectItemAt(platform::CollectionView&, const platform::IndexPath& indexPath) {
    auto listener = delegate();
    // A tap with nobody listening, or with an index outside the current options, is dropped.
    if (!listener || indexPath.item() < 0 || indexPath.item() >= static_cast<int>(newDevicesArray_.size())) return;
    listener->newDeviceSelected(newDevicesArray_[indexPath.item()]);
}

void AddNewDeviceCollectionView::layoutSubviews() {
    // A width of 0 means there is no layout yet; fitting to it would shrink the tiles to nothing
    // and undo the earlier fit.
    if (frame().width > 0) fitToWidth(frame().width);
}

void AddNewDeviceCollectionView::fitToWidth(double width) {
    auto frame = collectionView_->frame();
    frame.width = width;
    // The width has to be in the frame before the insets are worked out, because insetForSectionAt
    // reads it from there and not from the argument.
    collectionView_->setFrame(frame);
    auto layout = collectionView_->layout();
    layout.itemSize = tileSize(width);
    layout.sectionInset = insetForSectionAt(*collectionView_, 0);
    // A short row spreads its tiles between its insets (a hair less, so the
    // last one never wraps on a rounding error).
    const double spacing = tileSpacing(width, newDevicesArray_.size());
    // The default gap is kept exactly; only a spread gap is trimmed, so 80 becomes 79.999999. The
    // max keeps a gap of 0 from turning negative.
    layout.minimumInteritemSpacing = spacing == kTileSpacing ? spacing : std::max(0.0, spacing - 1e-6);
    collectionView_->setLayout(layout);
    // Whole points: a box a fraction shorter than its tiles would scroll.
    frame.height = std::ceil(collectionView_->fittingHeight(width));
    // The frame is set a second time because the height can be measured only after the new layout
    // is in force.
    collectionView_->setFrame(frame);
    // Tells the surrounding layout that the size has changed, so that it asks for the new height.
    invalidateIntrinsicContentSize();
}

// Measures with the tile size and insets of the last fit and changes nothing, so populate the grid
// before asking.
double AddNewDeviceCollectionView::contentHeight(double width) const {
    return collectionView_->fittingHeight(width);
}

} // namespace veltro
