/*
 * Feeds a table from a list of sections. displayActionListRow stores the sections and builds the
 * data manager from them, and the table's callbacks then read counts and items from that data
 * manager; until it exists the table has zero sections and insertRow returns false. An ordinary
 * row is dequeued by its item's template, then configured, decorated and passed to the styleCell
 * hook. A tap travels the other way, from the table through didSelectRowAt to the weakly held
 * delegate.
 */
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"

#include "Platform/UI/Button.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"

namespace veltroui {

// Does nothing until setTableView has supplied a table, so that call has to come first.
void BaseListRowTableViewManager::registerTableViewCell() {
    auto table = tableView();
    if (!table) return;
    auto& registry = ListRowCellRegistry::shared();
    for (const auto& identifier : registry.identifiers()) {
        // The lambda below keeps its own copy of the factory, because the table can call it after
        // this loop variable is gone. An empty factory yields a null cell.
        auto factory = registry.factory(identifier);
        // A cell comes as its interface file makes it: built, then woken.
        table->registerCell(identifier, [factory]() -> std::shared_ptr<platform::TableViewCell> {
            auto cell = factory ? factory() : nullptr;
            if (cell) cell->awakeFromNib();
            return cell;
        });
    }
}

void BaseListRowTableViewManager::removeExtraDividers() {
    if (auto table = tableView()) table->setTableFooterView(std::make_shared<platform::View>());
}

void BaseListRowTableViewManager::displayActionListRow(std::vector<ListRowSection> sections,
                                                       const std::shared_ptr<platform::ViewController>& viewController) {
    // The parameter is empty after the move, so the data manager is built from the member, and
    // both must be in place before the reload asks for rows.
    sections_ = std::move(sections);
    dataManager_ = DataManager(sections_);
    // A null controller leaves the screen set earlier in place.
    if (viewController) setViewController(viewController);
    if (auto table = tableView()) table->reloadData();
}

bool BaseListRowTableViewManager::insertRow(const std::shared_ptr<ListRowItem>& listRowItem,
                                            const platform::IndexPath& indexPath) {
    // The table reloads only after the insert has succeeded. With no table the row is still added
    // and the result is true.
    if (!dataManager_ || !dataManager_->insert(listRowItem, indexPath)) return false;
    if (auto table = tableView()) table->reloadData();
    return true;
}

void BaseListRowTableViewManager::setRightButtonEnabled(bool enabled) {
    // The flag is kept even when the weakly held button is gone, so rightButtonEnabled() still
    // reports the last request.
    rightButtonEnabled_ = enabled;
    if (auto button = rightButton()) button->setEnabled(enabled);
}

int BaseListRowTableViewManager::numberOfSections(platform::TableView&) {
    return dataManager_ ? dataManager_->numberOfSections() : 0;
}

int BaseListRowTableViewManager::numberOfRowsInSection(platform::TableView&, int section) {
    return dataManager_ ? dataManager_->numberOfRows(section) : 0;
}

std::shared_ptr<platform::TableViewCell> BaseListRowTableViewManager::cellForRowAt(platform::TableView& table,
                                                                                   const platform::IndexPath& ip) {
    auto item = dataManager_ ? dataManager_->item(ip) : nullptr;
    std::shared_ptr<platform::TableViewCell> dequeued;
    // With no item or an empty template, dequeued stays null; both memo casts return null for
    // that, and the row ends up in the plain text cell.
    if (item && !item->template_.empty()) dequeued = table.dequeueReusableCell(item->template_, ip);
    // The line selector is a row of its own kind: it shows the current line.
    if (auto selector = selectorCells_.cast(dequeued)) {
        // The selector returns here, so configure, decorateCell, styleCell and the trait changes
        // below do not run for it.
        selector->setupCell();
        return selector;
    }
    auto cell = listRowCells_.cast(dequeued);
    if (!cell) {
        // A row whose cell is unknown shows its title in the plain text cell.
        if (!table.isRegistered(ListRowCellIdentifier::LIST_ROW_CELL_01.identifier)) {
            table.registerCell(ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
                               [] { return std::make_shared<ListRowTableViewCell01>(); });
        }
        cell = std::dynamic_pointer_cast<ListRowTableViewCell>(
            table.dequeueReusableCell(ListRowCellIdentifier::LIST_ROW_CELL_01.identifier, ip));
    }
    cell->configure(item);
    cell->decorateCell(item);
    // Runs after configure and decorateCell, so a screen's hook can override what they set.
    styleCell(*cell, item);
    // A reused cell has its own look back; one nobody answers is only read.
    if (item && !answersTapOn(*item, *cell)) {
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::none);
        cell->setAccessibilityTraits(cell->accessibilityTraits() | platform::AccessibilityTraits::staticText);
    } else if (!cell->isSelectionDisabled()) {
        cell->setAccessibilityTraits(cell->accessibilityTraits() & ~platform::AccessibilityTraits::staticText);
    }
    return cell;
}

// The delegate is held weakly, so once it is gone, or if none was set, this is false and rows
// become read-only.
bool BaseListRowTableViewManager::answersTapOn(const ListRowItem& item, const ListRowTableViewCell&) const {
    auto listener = delegate();
    return listener && listener->answers(item);
}

std::optional<double> BaseListRowTableViewManager::heightForRowAt(platform::TableView& table,
                                                                  const platform::IndexPath& ip) {
    // A row on screen is as tall as its cell, so a row that opens or closes
    // takes its new height; a recorded height stands in for a row not shown.
    if (!cellHeightsDictionary.empty() && !table.cellForRow(ip)) {
        // If 120 is recorded for a row without a cell on screen, 120 is returned; once its cell is
        // shown, the automatic dimension takes over.
        if (auto it = cellHeightsDictionary.find(ip); it != cellHeightsDictionary.end()) return it->second;
    }
    return platform::TableView::kAutomaticDimension;
}

void BaseListRowTableViewManager::didSelectRowAt(platform::TableView& table, const platform::IndexPath& ip) {
    // Comes before the early returns, so the highlight is also cleared on rows whose tap is then
    // ignored.
    table.deselectRow(ip, true);
    auto cell = std::dynamic_pointer_cast<ListRowTableViewCell>(table.cellForRow(ip));
    if (cell && cell->isSelectionDisabled()) return;
    auto item = dataManager_ ? dataManager_->item(ip) : nullptr;
    if (!item) return;
    // Keeps this manager alive through the callback, in case the delegate releases the last other
    // reference to it.
    auto self = shared_from_this();
    if (auto d = delegate()) d->selectedItem(item);
}

} // namespace veltroui
