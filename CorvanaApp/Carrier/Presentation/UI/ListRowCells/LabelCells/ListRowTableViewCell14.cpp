#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell14.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListrowAppointmentdetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CollectionViewCells/ButtonCollectionViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"

#include <algorithm>

namespace veltro {

ListRowTableViewCell14::ListRowTableViewCell14()
    : titleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::CellTitle)),
      collectionView_(std::make_shared<platform::CollectionView>()) {
    platform::CollectionViewFlowLayout layout;
    layout.scrollDirection = platform::CollectionViewFlowLayout::ScrollDirection::horizontal;
    layout.sectionInset = sectionInsets;
    layout.minimumLineSpacing = sectionInsets.left;
    collectionView_->setLayout(layout);
    collectionView_->setFixedHeight(kButtonHeight + sectionInsets.top + sectionInsets.bottom);
    stack_->addArrangedSubview(titleLabel_);
    stack_->addArrangedSubview(collectionView_);
}

void ListRowTableViewCell14::awakeFromNib() {
    veltroui::ListRowTableViewCell::awakeFromNib();
    if (awake_) return;
    awake_ = true;
    collectionView_->registerNib(ButtonCollectionViewCell::kNibName, ButtonCollectionViewCell::kReuseIdentifier);
    auto self = std::static_pointer_cast<ListRowTableViewCell14>(shared_from_this());
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
    collectionView_->setScrollDelegate(self);
}

void ListRowTableViewCell14::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto row = std::dynamic_pointer_cast<ListrowAppointmentdetailItem>(item);
    if (!row) return;
    listRowItem_ = row;
    // The title and the choices are the new row's, present or not: the
    // pickup step keeps this cell from one build of its page to the next and
    // configures it again, with no texts where the store has no appointment,
    // and the earlier store's days must not stay on it.
    titleLabel_->setText(row->title.value_or(""));
    datesArray_ = row->datesArray;
    std::optional<platform::IndexPath> initial;
    if (row->defaultSelectedDate && datesArray_) {
        auto found = std::find(datesArray_->begin(), datesArray_->end(), *row->defaultSelectedDate);
        if (found != datesArray_->end()) initial = platform::IndexPath{0, static_cast<int>(found - datesArray_->begin())};
    }
    initialIndexPath_ = initial;
    if (!initial) selectedIndexPath_.reset();
    collectionView_->reloadData();
    // Every button has its cell as soon as the row is loaded (the collection
    // view here has no later "about to be displayed"), so the default is drawn
    // now, once per configuration. A tap then stays drawn until the screen
    // configures the row again: putting the default back on a later display
    // would show a choice other than the one the person just tapped.
    setDefaultSelection();
}

void ListRowTableViewCell14::setDefaultSelection() {
    centrePending_ = false;
    if (!initialIndexPath_) return;
    const bool moved = selectedIndexPath_ != initialIndexPath_;
    selectedIndexPath_ = initialIndexPath_;
    // Given back even when the default is already the chosen button: the
    // reload has dropped the collection view's own selection, which draws it.
    collectionView_->selectItem(initialIndexPath_);
    // The chosen button is the wide one: the row is laid out again for it.
    if (moved) collectionView_->invalidateLayout();
    // Centred also when it already was the chosen one: the screen answers a
    // tap by configuring the row again with the tapped button as its default,
    // and that button, now the wide one, may stand cut at the row's edge
    // where the person tapped it; it is brought whole into sight.
    centrePending_ = true;
    centreDefault();
}

// The middle of the row is known only once the window has given the row its
// room (its visible size); until then the default waits.
void ListRowTableViewCell14::centreDefault() {
    if (!centrePending_ || !initialIndexPath_ || !collectionView_->hasVisibleSizeSet()) return;
    if (collectionView_->visibleSize().width <= 0) return;
    centrePending_ = false;
    collectionView_->scrollToItemCentredHorizontally(*initialIndexPath_);
}

void ListRowTableViewCell14::scrollViewDidChangeVisibleSize(platform::ScrollView&) { centreDefault(); }

// A cell taken again for another row shows nothing of the row before: a row
// that leaves out its title or its choices would otherwise offer the former
// row's, the times of another day or store.
void ListRowTableViewCell14::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    CellOutlets::clear(*titleLabel_);
    listRowItem_.reset();
    datesArray_.reset();
    initialIndexPath_.reset();
    selectedIndexPath_.reset();
    centrePending_ = false;
    collectionView_->reloadData();
    collectionView_->setContentOffset({0, 0});
}

int ListRowTableViewCell14::numberOfItemsInSection(platform::CollectionView&, int) {
    return datesArray_ ? static_cast<int>(datesArray_->size()) : 0;
}

std::shared_ptr<platform::CollectionViewCell> ListRowTableViewCell14::cellForItemAt(
    platform::CollectionView& view, const platform::IndexPath& indexPath) {
    auto cell = view.dequeueReusableCell(ButtonCollectionViewCell::kReuseIdentifier, indexPath);
    auto button = std::dynamic_pointer_cast<ButtonCollectionViewCell>(cell);
    if (!button || !datesArray_) return cell;
    const auto row = static_cast<std::size_t>(indexPath.row);
    button->titleLabel()->setText(indexPath.row >= 0 && row < datesArray_->size() ? (*datesArray_)[row] : "");
    if (initialIndexPath_ == indexPath) button->setSelected(true);
    return button;
}

void ListRowTableViewCell14::didSelectItemAt(platform::CollectionView&, const platform::IndexPath& indexPath) {
    // The person's choice: the tap itself does not scroll the row, nor does a
    // later change of the row's room; the row's next configuration does.
    centrePending_ = false;
    collectionView_->clearScrollTarget();
    selectedIndexPath_ = indexPath;
    if (auto listener = delegate()) listener->selectedID(indexPath, listRowItem_);
}

std::optional<platform::Size> ListRowTableViewCell14::sizeForItemAt(platform::CollectionView&,
                                                                   const platform::IndexPath& indexPath) {
    const double gaps = sectionInsets.left * (itemsPerRow + 1);
    const double available = platform::Screen::main()->bounds().width - 20 - gaps;
    double width = available / itemsPerRow * 0.94;
    if (selectedIndexPath_ == indexPath) width *= kSelectedWidthFactor;
    return platform::Size{width, kButtonHeight};
}

} // namespace veltro
