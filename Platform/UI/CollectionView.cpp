/*
 * Shows a data source's items as cells placed by a flow layout. A reload returns the old cells to
 * the pool, asks the source for counts and cells, and records them in items_, in section and item
 * order; layoutItems then walks that list to set frames and the content size. Selection, scrolling
 * and lookups work from the same list, so they see the state of the last reload.
 */
#include "Platform/UI/CollectionView.hpp"

#include "Platform/UI/Nib.hpp"

#include <algorithm>

namespace platform {

CollectionView::CollectionView(Rect frame, CollectionViewFlowLayout layout) : ScrollView(frame), layout_(layout) {}

void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void CollectionView::setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) {
    delegate_ = delegate;
    layoutItems();
}

void CollectionView::setLayout(CollectionViewFlowLayout layout) {
    // The layout object has to go first, or layoutItems would overwrite the new layout with the
    // one it prepares.
    layoutObject_.reset();
    layout_ = layout;
    layoutItems();
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout) {
    // A null object leaves the layout last in use in force.
    layoutObject_ = std::move(layout);
    layoutItems();
}

void CollectionView::registerCell(const std::string& identifier, CellFactory factory) {
    pool_.registerFactory(identifier, std::move(factory));
}

void CollectionView::recycle(const std::shared_ptr<CollectionViewCell>& cell) {
    cell->removeFromSuperview();
    pool_.recycle(cell);
}

void CollectionView::registerNib(const std::string& nibName, const std::string& identifier) {
    registerCell(identifier, [nibName]() -> std::shared_ptr<CollectionViewCell> {
        auto objects = Nib::instantiate(nibName);
        // The cell is the nib's first object; an empty nib or an object of another type gives
        // null.
        return objects.empty() ? nullptr : std::dynamic_pointer_cast<CollectionViewCell>(objects.front());
    });
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier,
                                                                        const IndexPath&) {
    return pool_.dequeue(identifier);
}

int CollectionView::numberOfItems(int section) const {
    // A section out of range has no items, so callers need not check it first.
    return section >= 0 && section < numberOfSections() ? counts_[section] : 0;
}

void CollectionView::reloadData() {
    // Given back last first, the cells are handed out again in their order:
    // each item gets the cell it had (and what the window made of it, the
    // focus on it, stays with that item).
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) recycle(it->cell);
    items_.clear();
    selected_.clear();
    scrollTarget_.reset();
    auto source = dataSource();
    // Without a source there are no sections, and negative counts are taken as zero.
    const int sections = source ? std::max(0, source->numberOfSections(*this)) : 0;
    counts_.assign(sections, 0);
    for (int s = 0; s < sections; ++s) {
        counts_[s] = std::max(0, source->numberOfItemsInSection(*this, s));
        for (int i = 0; i < counts_[s]; ++i) {
            auto cell = source->cellForItemAt(*this, {s, i});
            // A source that returns null gets a blank cell, so the code below can use item.cell
            // unchecked.
            if (!cell) cell = std::make_shared<CollectionViewCell>();
            addSubview(cell);
            // The frame stays empty until layoutItems runs at the end.
            items_.push_back({{s, i}, {}, cell});
        }
    }
    layoutItems();
}

void CollectionView::reloadItems(const std::vector<IndexPath>& indexPaths) {
    auto source = dataSource();
    if (!source) return;
    for (auto& item : items_) {
        // Paths that match no current item are ignored; counts are not asked for again, so added
        // or removed items need reloadData.
        if (std::find(indexPaths.begin(), indexPaths.end(), item.indexPath) == indexPaths.end()) continue;
        recycle(item.cell);
        auto cell = source->cellForItemAt(*this, item.indexPath);
        item.cell = cell ? cell : std::make_shared<CollectionViewCell>();
        addSubview(item.cell);
    }
    layoutItems();
}

void CollectionView::layoutItems() {
    // A layout object is asked again on each pass, so its answer can follow the view's present
    // state.
    if (layoutObject_) layout_ = layoutObject_->prepare(*this);
    auto del = delegate();
    const bool horizontal = layout_.scrollDirection == CollectionViewFlowLayout::ScrollDirection::horizontal;
    const double width = frame().width;
    const auto& inset = layout_.sectionInset;
    double y = 0.0;
    double maxX = 0.0;
    int currentSection = -1;
    double x = 0.0, rowHeight = 0.0;
    for (auto& item : items_) {
        // A new section closes the row and bottom inset of the one before. A section with no items
        // never gets here and takes up no space, not even its insets.
        if (item.indexPath.section != currentSection) {
            if (currentSection >= 0) y += rowHeight + inset.bottom;
            currentSection = item.indexPath.section;
            y += inset.top;
            x = inset.left;
            rowHeight = 0.0;
        }
        Size size = layout_.itemSize;
        if (del) {
            if (auto s = del->sizeForItemAt(*this, item.indexPath)) size = *s;
        }
        // An item at the row's start never wraps, so one wider than the view gets a row to itself.
        // With width 320, insets of 10, items 100 wide and spacing 10, items sit at 10 and 120;
        // the third would end at 330, past 310, and wraps.
        const bool wraps = !horizontal && width > 0 && x > inset.left && x + size.width > width - inset.right;
        if (wraps) {
            y += rowHeight + layout_.minimumLineSpacing;
            x = inset.left;
            rowHeight = 0.0;
        }
        item.frame = {x, y, size.width, size.height};
        item.cell->setFrame(item.frame);
        x += size.width + layout_.minimumInteritemSpacing;
        maxX = std::max(maxX, item.frame.maxX());
        rowHeight = std::max(rowHeight, size.height);
    }
    // The last section has no successor to close it, so its row and inset are added here.
    if (currentSection >= 0) y += rowHeight + inset.bottom;
    total_ = {maxX + inset.right, y};
    setContentSize(total_);
    setNeedsDisplay();
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(const IndexPath& indexPath) const {
    for (const auto& item : items_) {
        if (item.indexPath == indexPath) return item.cell;
    }
    return nullptr;
}

// Returns the cells of all items, including those scrolled out of view.
std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const {
    std::vector<std::shared_ptr<CollectionViewCell>> cells;
    for (const auto& item : items_) cells.push_back(item.cell);
    return cells;
}

// Leaves at most one item selected; nullopt or an unknown path just clears. The delegate is not
// told, as that is left to userSelectItem.
void CollectionView::selectItem(std::optional<IndexPath> indexPath) {
    for (const auto& ip : selected_) {
        if (auto cell = cellForItem(ip)) cell->setSelected(false);
    }
    selected_.clear();
    if (indexPath) {
        if (auto cell = cellForItem(*indexPath)) {
            cell->setSelected(true);
            selected_.push_back(*indexPath);
        }
    }
}

void CollectionView::scrollToItemCentredHorizontally(const IndexPath& indexPath) {
    // Remembered before the width check, so the request is kept even while the view has no width;
    // a reload drops it.
    scrollTarget_ = indexPath;
    const double room = visibleSize().width;
    if (room <= 0) return;
    for (const auto& item : items_) {
        if (item.indexPath != indexPath) continue;
        // The floor of 0 keeps the clamp's bounds in order when the content is narrower than the
        // view. With room 300 and content 1000, an item at 400 of width 100 gives offset 300,
        // while one at 0 gives -100, clamped to 0.
        const double furthest = std::max(0.0, contentSize().width - room);
        const double x = std::clamp(item.frame.x + item.frame.width / 2 - room / 2, 0.0, furthest);
        setContentOffset({x, contentOffset().y});
        return;
    }
}

void CollectionView::setAllowsSelection(bool allows) { allowsSelection_ = allows; }

bool CollectionView::userCanSelectItem(const IndexPath& indexPath) {
    auto cell = cellForItem(indexPath);
    if (!allowsSelection_ || !cell || cell->isHidden() || !cell->isUserInteractionEnabled()) return false;
    auto self = shared_from_this();
    auto del = delegate();
    // Without a delegate, selection is allowed.
    return !del || del->shouldSelectItemAt(*this, indexPath);
}

bool CollectionView::userSelectItem(const IndexPath& indexPath) {
    // Keeps the view alive while delegate calls run, as they may release it.
    auto self = shared_from_this();
    if (!userCanSelectItem(indexPath)) return false;
    auto del = delegate();
    // Copied because selectItem clears the list, and the deselect calls come after the cells have
    // changed.
    auto previous = selected_;
    selectItem(indexPath);
    if (del) {
        for (const auto& ip : previous) {
            // Tapping the selected item again sends no deselect, but didSelectItemAt is still
            // called.
            if (ip != indexPath) del->didDeselectItemAt(*this, ip);
        }
        del->didSelectItemAt(*this, indexPath);
    }
    return true;
}

// Height found by the last layout pass; the width asked about is not used.
double CollectionView::contentHeight(double) const { return total_.height; }

} // namespace platform
