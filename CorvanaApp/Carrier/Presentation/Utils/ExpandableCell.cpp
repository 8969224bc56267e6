/*
 * Opens and closes a table row in place, keeping the table's layout, the scroll position and the
 * delegate in step. toggle() picks expand() or collapse() from the view's state. Both find the
 * table by walking up from the cell, send the "will" notice, switch the view inside a
 * beginUpdates()/endUpdates() pair, and send the height and "did" notices after the batch.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/ExpandableCell.hpp"

#include <algorithm>

#include "CorvanaApp/Carrier/Presentation/Utils/ExpandingView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace veltro {

namespace {

constexpr double kAnimationSeconds = 0.3;

// The height the row's cell takes at the table's width. Measured rather than
// read from the cell's frame: the frame changes only when the table lays out
// after its batch ends, so inside the batch the before and after would agree
// and a closing row would never move the scroll position.
double rowHeight(platform::TableView& table, const platform::IndexPath& indexPath) {
    auto cell = table.cellForRow(indexPath);
    return cell ? cell->fittingHeight(table.frame().width) : 0.0;
}

} // namespace

// A cell without an expanding view counts as closed, so toggle() then calls expand().
bool ExpandableCell::isExpanded() const {
    auto view = expandableView();
    return view && view->expanded();
}

std::shared_ptr<platform::TableView> ExpandableCell::findParentTableView() {
    auto cell = expandableCellView();
    for (auto view = cell ? cell->superview() : nullptr; view; view = view->superview()) {
        if (auto table = std::dynamic_pointer_cast<platform::TableView>(view)) {
            return table;
        }
    }
    return nullptr;
}

void ExpandableCell::expandOffScreen() {
    if (auto view = expandableView()) view->setExpanded(true);
}

void ExpandableCell::collapseOffScreen() {
    if (auto view = expandableView()) view->setExpanded(false);
}

void ExpandableCell::expand() {
    auto view = expandableView();
    auto cell = expandableCellView();
    auto table = findParentTableView();
    // An index path exists only if both table and cell do, so the test below also covers the cell
    // that the animation dereferences.
    auto indexPath = table && cell ? table->indexPathForCell(*cell) : std::nullopt;
    if (!table || !indexPath) {
        expandOffScreen();
        return;
    }
    // Fetched once and held as a shared pointer, so the same delegate receives all the notices of
    // this call and stays alive between them.
    auto notified = delegate();
    if (notified) notified->willExpandRow(*table, *indexPath);
    table->beginUpdates();
    if (auto callback = willExpandViewAccessoryCallback()) callback();
    if (view) view->setExpanded(true);
    platform::View::animate(kAnimationSeconds, [cell] { cell->layoutIfNeeded(); });
    table->endUpdates();
    if (notified) {
        notified->updateTableViewCellHeight(*table, *indexPath);
        notified->didExpandRow(*table, *indexPath);
    }
}

void ExpandableCell::collapse() {
    auto view = expandableView();
    auto cell = expandableCellView();
    auto table = findParentTableView();
    auto indexPath = table && cell ? table->indexPathForCell(*cell) : std::nullopt;
    if (!table || !indexPath) {
        collapseOffScreen();
        return;
    }
    // Must be measured before the accessory callback and the view switch, since either may change
    // the cell's height.
    const double before = rowHeight(*table, *indexPath);
    auto notified = delegate();
    if (notified) notified->willCollapseRow(*table, *indexPath);
    table->beginUpdates();
    if (auto callback = willCollapseViewAccessoryCallback()) callback();
    if (view) view->setExpanded(false);
    platform::View::animate(kAnimationSeconds, [cell] { cell->layoutIfNeeded(); });
    const double after = rowHeight(*table, *indexPath);
    // The offset drops by the height lost. With 200 before and 60 after, an offset of 500 becomes
    // 360, while an offset of 100 would give -40 and is held at 0.
    const double offset = std::max(0.0, table->contentOffset().y - (before - after));
    table->setContentOffset({0.0, offset}, true);
    table->endUpdates();
    if (notified) {
        notified->updateTableViewCellHeight(*table, *indexPath);
        notified->didCollapseRow(*table, *indexPath);
    }
}

void ExpandableCell::toggle() {
    if (isExpanded()) {
        collapse();
    } else {
        expand();
    }
}

} // namespace veltro
