#pragma once

#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltro {

class FindStorePresenter;
class ListRowFourTextItem;

// The store list under the locator's map: the favourite section, then one
// result section of store rows, each followed by a divider, or the
// no-results rows. New for each build; it only makes rows.
class FindStoreViewBuilder {
public:
    using Store = rizirara::FindStoreEntity::Store;
    // The store rows of a list shown before, in order, to be shown again.
    using KeptRows = std::vector<std::shared_ptr<ListRowFourTextItem>>;

    explicit FindStoreViewBuilder(std::shared_ptr<FindStorePresenter> presenter);

    // No section for no favourite.
    std::vector<veltroui::ListRowSection> buildUI(const std::optional<std::vector<Store>>& favoriteStore) const;
    // Always one section named `sectionHeader`.
    std::vector<veltroui::ListRowSection> buildUI(const std::optional<std::vector<Store>>& stores,
                                                  const std::string& sectionHeader) const;

    // One store's row with its services; the pickup-store list shows its stock
    // line instead (`showInventory`).
    static std::shared_ptr<veltroui::ListRowItem> storeRow(const Store& store, bool showInventory = false,
                                                           const std::optional<std::string>& inventoryTitle = {});
    // Store rows, each followed by a divider; the spacer and the no-results
    // message for no store.
    static std::vector<std::shared_ptr<veltroui::ListRowItem>> storeRows(
        const std::optional<std::vector<Store>>& stores, bool showInventory = false,
        const std::optional<std::string>& inventoryTitle = {});
    // The same for stores held elsewhere (FindStoreEntity::storesWithInventoryInPlace()).
    // With `kept`, a store's row is the kept row at its place while that row
    // shows what storeRow would make of the store; `kept` is left holding the
    // rows given.
    static std::vector<std::shared_ptr<veltroui::ListRowItem>> storeRows(
        const std::vector<const Store*>& stores, bool showInventory = false,
        const std::optional<std::string>& inventoryTitle = {}, KeptRows* kept = nullptr);
    // storeRow, or `kept` while it shows the same; `kept` is left holding the row given.
    static std::shared_ptr<veltroui::ListRowItem> storeRow(const Store& store, bool showInventory,
                                                           const std::optional<std::string>& inventoryTitle,
                                                           std::shared_ptr<ListRowFourTextItem>& kept);
    // Whether the row shows what storeRow would make of the store.
    static bool rowShows(const ListRowFourTextItem& row, const Store& store, bool showInventory,
                         const std::optional<std::string>& inventoryTitle);
    // The full-width divider under each store row.
    static const std::shared_ptr<veltroui::ListRowItem>& rowDivider();
    // Pointers to each store of the list.
    static std::optional<std::vector<const Store*>> inPlace(const std::optional<std::vector<Store>>& stores);
    static std::vector<std::shared_ptr<veltroui::ListRowItem>> createEmptyResultCell();
    // Opening hours as HTML: each ";" a line break.
    static std::string hoursHTML(const std::string& hours);
    // The city line: city, ", ", state, " ", ZIP code.
    static std::string cityStateZip(const Store& store);
    // Whether `line` is the store's city line, without making it.
    static bool isCityStateZip(std::string_view line, const Store& store);

    // Fixed once made: a builder serves the one build of the presenter that
    // made it, and nothing hands it to another.
    const std::shared_ptr<FindStorePresenter> presenter;
};

} // namespace veltro
