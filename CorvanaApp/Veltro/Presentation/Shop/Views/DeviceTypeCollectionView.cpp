/*
 * Shows the device-type titles as a row of cells and moves a pill between them. New titles set the
 * spacing and reload the cells, and setup then draws each cell by comparing its index with
 * selectedIndex_, the one record of which title is chosen. A tap changes that index first, then
 * animates a copy of the pill to the tapped cell and tells the delegate at the end. A selection
 * set from code just reloads.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/Views/DeviceTypeCollectionView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/DeviceTypeCollectionViewDelegate.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

#include <algorithm>

namespace veltro {

namespace {
constexpr std::size_t kDeviceTypesAcross = 4;
// An item takes 94 % of its equal share of the row; spreadItems turns the rest into gaps.
constexpr double kDeviceTypeItemShare = 0.94;

// Items are measured against the main screen, not the strip's own frame, and the width is read
// anew on every call.
double deviceTypeScreenWidth() { return platform::Screen::main()->bounds().width; }

// A type is one of the strip's options: a screen reader says it chosen or not.
std::shared_ptr<platform::CollectionViewCell> deviceTypeCell() {
    auto cell = std::make_shared<platform::CollectionViewCell>(DeviceTypeCollectionView::cellID);
    // Added with a bitwise or, so the traits the cell already has stay.
    cell->setAccessibilityTraits(cell->accessibilityTraits() | platform::AccessibilityTraits::choice);
    return cell;
}
} // namespace

DeviceTypeCollectionView::DeviceTypeCollectionView() : SizedCollectionView(stripLayout()) {
    collectionView()->setAccessibilityIdentifier("shop.deviceTypes");
}

platform::CollectionViewFlowLayout DeviceTypeCollectionView::stripLayout() {
    platform::CollectionViewFlowLayout layout;
    layout.scrollDirection = platform::CollectionViewFlowLayout::ScrollDirection::horizontal;
    layout.sectionInset = sectionInsets;
    // The titles' 35 and this 10 make up the 45 that collectionHeight returns.
    layout.sectionInset.bottom += kBarRoom;
    // A starting value: spreadItems replaces it once the number of titles is known.
    layout.minimumInteritemSpacing = 0;
    layout.minimumLineSpacing = 0;
    return layout;
}

void DeviceTypeCollectionView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<DeviceTypeCollectionView>()};
    });
}

void DeviceTypeCollectionView::awakeFromNib() {
    SizedCollectionView::awakeFromNib();
    auto collection = collectionView();
    collection->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    collection->registerCell(cellID, deviceTypeCell);
    // Wired here and not in the constructor, because shared_from_this needs the strip to be owned
    // by a shared_ptr already.
    auto self = std::dynamic_pointer_cast<DeviceTypeCollectionView>(shared_from_this());
    collection->setDelegate(self);
    collection->setDataSource(self);
}

void DeviceTypeCollectionView::populateCollectionView(const std::vector<std::string>& deviceTypes) {
    deviceTypes_ = deviceTypes;
    // The gaps depend on the number of titles, so they are set before the reload. The selected
    // position is kept even when the new list is shorter; past its end, no title is drawn on the
    // pill.
    spreadItems();
    collectionView()->reloadData();
}

void DeviceTypeCollectionView::setSelectedIndex(const platform::IndexPath& indexPath) {
    // The same position needs no redraw. previousSelectedIndex_ stays as it is, since a tap
    // overwrites it before animate reads it.
    if (indexPath == selectedIndex_) return;
    selectedIndex_ = indexPath;
    collectionView()->reloadData();
}

platform::Size DeviceTypeCollectionView::itemSize(double width, std::size_t count) {
    const double across = static_cast<double>(std::min(count, kDeviceTypesAcross));
    // No titles would mean a division by zero below.
    if (across == 0) return {0, kHeight};
    // On a width of 375 with 5 titles, 4 count: (375 - 30) / 4 * 0.94 = 81.075 for an item.
    return {(width - 2 * sectionInsets.left) / across * kDeviceTypeItemShare, kHeight};
}

double DeviceTypeCollectionView::itemWidthAt(double screenWidth, std::size_t index) const {
    const std::size_t across = std::min(deviceTypes_.size(), kDeviceTypesAcross);
    if (across == 0 || index >= deviceTypes_.size()) return 0;
    // The row of the screen's width is shared out by the titles' lengths, a
    // title counting at least as a short word: equal shares cut a long title
    // ("Relojes inteligentes") while a short one leaves its share empty.
    const auto weight = [this](std::size_t i) {
        // Graphemes are what a reader sees as letters, so an accented letter counts once however
        // it is encoded. The minimum of 6 also keeps the sum below above zero.
        return static_cast<double>(std::max<std::size_t>(6, platform::Graphemes::count(deviceTypes_[i])));
    };
    double shared = 0;
    // Only the first four titles enter the sum; a fifth is measured at the same width per letter
    // and lies beyond the first row of the screen.
    for (std::size_t i = 0; i < across; ++i) shared += weight(i);
    // Titles of 4 and 18 letters weigh 6 and 18, 24 together. On a width of 375 itemSize gives
    // 162.15, so the two share 324.3: 81.075 for the short one and 243.225 for the long one.
    return itemSize(screenWidth, deviceTypes_.size()).width * static_cast<double>(across) * weight(index) / shared;
}

void DeviceTypeCollectionView::spreadItems() {
    // The room each item leaves goes between the items of the screen's width.
    auto layout = collectionView()->layout();
    const std::size_t across = std::min(deviceTypes_.size(), kDeviceTypesAcross);
    const double width = deviceTypeScreenWidth();
    const double item = itemSize(width, deviceTypes_.size()).width;
    // With 4 titles on 375, the items take 4 * 81.075 = 324.3 of the 345 between the insets, and
    // 20.7 / 3 leaves gaps of 6.9. Weighting by title length does not change that total, so the
    // equal width serves here. A single title has no gap to divide by.
    layout.minimumInteritemSpacing =
        across > 1 ? std::max(0.0, (width - 2 * kSideInset - across * item) / static_cast<double>(across - 1)) : 0;
    // layout is a local copy, so the new spacing takes effect by being set back.
    collectionView()->setLayout(layout);
}

double DeviceTypeCollectionView::collectionHeight(double) const { return kStripHeight; }

int DeviceTypeCollectionView::numberOfItemsInSection(platform::CollectionView&, int) {
    return static_cast<int>(deviceTypes_.size());
}

std::optional<platform::Size> DeviceTypeCollectionView::sizeForItemAt(platform::CollectionView&,
                                                                      const platform::IndexPath& indexPath) {
    return platform::Size{itemWidthAt(deviceTypeScreenWidth(), static_cast<std::size_t>(std::max(0, indexPath.item()))), kHeight};
}

std::shared_ptr<platform::CollectionViewCell> DeviceTypeCollectionView::cellForItemAt(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
    auto cell = collection.dequeueReusableCell(cellID, indexPath);
    if (!cell) cell = deviceTypeCell();
    setup(*cell, indexPath.item());
    return cell;
}

// Null tells setup that the cell has not been given its label yet. With several labels the last
// one is returned.
std::shared_ptr<platform::Label> DeviceTypeCollectionView::labelOf(platform::CollectionViewCell& cell) {
    std::shared_ptr<platform::Label> label;
    for (const auto& view : cell.contentView()->subviews()) {
        if (auto found = std::dynamic_pointer_cast<platform::Label>(view)) label = found;
    }
    return label;
}

// Serves new and reused cells alike: the label is made once, while text and look are set on every
// call.
void DeviceTypeCollectionView::setup(platform::CollectionViewCell& cell, int index) {
    auto label = labelOf(cell);
    if (!label) {
        label = std::make_shared<platform::Label>();
        label->setTextAlignment(platform::TextAlignment::center);
        // A title a little wider than its share is drawn a little smaller.
        label->setMinimumScaleFactor(0.8);
        label->setBackgroundColor(platform::Color::clear());
        label->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false,
                                                     platform::FontWeight::semibold));
        cell.contentView()->addSubview(label);
        cell.contentView()->setFrame({0, 0, cell.frame().width, cell.frame().height});
        ViewLayout::pinViewFlushToSuperView(*label);
    }
    if (index >= 0 && index < static_cast<int>(deviceTypes_.size())) label->setText(deviceTypes_[index]);
    // The item on the pill is the chosen one, also to a screen reader, from
    // the first drawing on and not only once a tap selected it.
    const bool chosen = index == selectedIndex_.item();
    cell.setSelected(chosen);
    if (chosen) {
        // Half the titles' height: the strip is taller by the scroll bar's
        // room below them, and half of that would round the pill past its ends.
        cell.setCornerRadius(kHeight / 2);
        cell.setBorderColor(veltroui::Colors::shopDeviceTypeBackgroundColor());
        cell.setBorderWidth(0.5);
        cell.setClipsToBounds(true);
        label->setTextColor(veltroui::Colors::appBlackColor());
        cell.setBackgroundColor(veltroui::Colors::shopDeviceTypeBackgroundColor());
    } else {
        // Undoes what the pill set, as this cell may have carried it before. The border colour can
        // stay, since a width of 0 hides it.
        cell.setCornerRadius(0);
        cell.setBorderWidth(0);
        cell.setClipsToBounds(false);
        label->setTextColor(veltroui::Colors::shopDeviceTypeColor());
        cell.setBackgroundColor(platform::Color::clear());
    }
}

void DeviceTypeCollectionView::didSelectItemAt(platform::CollectionView&, const platform::IndexPath& indexPath) {
    // Saved before selectedIndex_ changes, as animate needs both ends of the slide. A tap on the
    // title already chosen takes the same path and tells the delegate again.
    previousSelectedIndex_ = selectedIndex_;
    selectedIndex_ = indexPath;
    std::weak_ptr<DeviceTypeCollectionView> weak = std::dynamic_pointer_cast<DeviceTypeCollectionView>(shared_from_this());
    // The delegate is looked up when the slide ends, and nobody is told if the strip or the
    // delegate is gone by then.
    animate([weak, indexPath] {
        auto self = weak.lock();
        auto told = self ? self->delegate() : nullptr;
        if (told) told->itemClicked(indexPath);
    });
}

void DeviceTypeCollectionView::animate(std::function<void()> completion) {
    auto collection = collectionView();
    auto previous = previousSelectedIndex_ ? collection->cellForItem(*previousSelectedIndex_) : nullptr;
    auto current = collection->cellForItem(selectedIndex_);
    const int selected = selectedIndex_.item();
    // Without a cell at both ends there is nothing to slide between: the chosen cell, if there is
    // one, is drawn at once and the completion runs straight away.
    if (!previous || !current) {
        if (current) setup(*current, selected);
        if (completion) completion();
        return;
    }
    // The pill leaves the previous item as a faint copy of its look and slides over.
    auto overlay = std::make_shared<platform::View>(previous->frame());
    overlay->setCornerRadius(previous->cornerRadius());
    overlay->setBorderColor(previous->borderColor());
    overlay->setBorderWidth(previous->borderWidth());
    overlay->setClipsToBounds(previous->clipsToBounds());
    overlay->setBackgroundColor(previous->backgroundColor());
    overlay->setAlpha(kOverlayAlpha);
    addSubview(overlay);
    bringSubviewToFront(overlay);
    // Must follow the copying above: selectedIndex_ has already moved on, so this call normally
    // strips the pill from the cell the overlay took its look from.
    setup(*previous, previousSelectedIndex_->item());
    std::weak_ptr<DeviceTypeCollectionView> weak = std::dynamic_pointer_cast<DeviceTypeCollectionView>(shared_from_this());
    std::weak_ptr<platform::CollectionViewCell> weakCurrent = current;
    const auto target = current->frame();
    platform::View::animate(
        kSlideDuration,
        [weak, overlay, target] {
            // The blocks hold the overlay strongly, so it lives until the slide is over even if
            // the strip goes first.
            overlay->setFrame(target);
            if (auto self = weak.lock()) self->layoutIfNeeded();
        },
        [weak, weakCurrent, overlay, selected, completion = std::move(completion)](bool) {
            auto self = weak.lock();
            auto cell = weakCurrent.lock();
            // The tapped cell gets its pill only now, when the overlay has arrived. setup checks
            // selectedIndex_ as it stands at this moment, so if another tap came during the slide,
            // this cell stays plain.
            if (self && cell) self->setup(*cell, selected);
            overlay->removeFromSuperview();
            // Runs last, after the overlay is gone, and also when the animation reports that it
            // did not finish, as that flag is not read.
            if (completion) completion();
        });
}

} // namespace veltro
