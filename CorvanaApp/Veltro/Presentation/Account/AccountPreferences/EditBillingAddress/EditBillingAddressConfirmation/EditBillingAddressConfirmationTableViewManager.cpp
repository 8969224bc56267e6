/*
 * Keeps one suggestion row ticked by adding a check mark to the cells the base class makes,
 * according to a remembered index path. Laying out the first suggestion and tapping another both
 * end in selectCell, which draws the mark, remembers the path and tells the delegate. The delegate
 * has to be set before the first layout, because the choice made there without a tap is reported
 * just once.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationTableViewManager.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationTableViewManagerDelegate.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Items/DataManager.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <charconv>

namespace veltro {

// The whole id has to be a number that fits an int: "12" gives 12, while "12a" stops before the
// end and "Title" fails at its first character, so both give nothing.
std::optional<int> EditBillingAddressConfirmationTableViewManager::suggestionIndex(const std::string& id) {
    if (id.empty()) return std::nullopt;
    int value = 0;
    const auto* end = id.data() + id.size();
    const auto [at, failed] = std::from_chars(id.data(), end, value);
    if (failed != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<int> EditBillingAddressConfirmationTableViewManager::getCellId(const platform::IndexPath& indexPath) const {
    const auto& data = dataManager();
    auto item = data ? data->item(indexPath) : nullptr;
    return item ? suggestionIndex(item->id) : std::nullopt;
}

void EditBillingAddressConfirmationTableViewManager::selectCell(int id, platform::TableViewCell& cell,
                                                                const platform::IndexPath& indexPath) {
    cell.setAccessoryType(platform::TableViewCell::AccessoryType::checkmark);
    selectedIndexPath_ = indexPath;
    if (auto delegate = editBillingDelegate()) delegate->selectAddress(id);
}

std::shared_ptr<platform::TableViewCell> EditBillingAddressConfirmationTableViewManager::cellForRowAt(
    platform::TableView& table, const platform::IndexPath& indexPath) {
    auto cell = ListRowTableViewManager::cellForRowAt(table, indexPath);
    const auto id = getCellId(indexPath);
    if (!cell || !id) return cell;
    if (!selectedIndexPath_) {
        selectCell(*id, *cell, indexPath);
    } else {
        // Both states are written, since a cell object handed out again may still show the mark of
        // its former row.
        cell->setAccessoryType(*selectedIndexPath_ == indexPath ? platform::TableViewCell::AccessoryType::checkmark
                                                                : platform::TableViewCell::AccessoryType::none);
    }
    return cell;
}

void EditBillingAddressConfirmationTableViewManager::didSelectRowAt(platform::TableView& table,
                                                                    const platform::IndexPath& indexPath) {
    if (selectedIndexPath_ == indexPath) return;
    auto cell = table.cellForRow(indexPath);
    const auto id = getCellId(indexPath);
    if (!cell || !id) return;
    if (selectedIndexPath_) {
        // A row without a cell at the moment has nothing to clear; cellForRowAt draws it without
        // the mark when it is laid out again.
        if (auto previous = table.cellForRow(*selectedIndexPath_)) {
            previous->setAccessoryType(platform::TableViewCell::AccessoryType::none);
        }
    }
    selectCell(*id, *cell, indexPath);
}

} // namespace veltro
