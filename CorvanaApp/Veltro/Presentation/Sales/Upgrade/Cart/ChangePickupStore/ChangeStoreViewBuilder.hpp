#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewBuilder.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class ChangeStorePresenter;

// The pickup-store list: the store chosen now in its own section, then every
// store of the answer that can hand over the cart's devices, each with its
// stock line, or the no-results rows. New for each display.
class ChangeStoreViewBuilder {
public:
    using Store = rizirara::FindStoreEntity::Store;
    using Content = rizirara::UpgradeSummaryContent::Component::ComponentProperties;

    // The page texts the list shows (taken from the checkout content, which
    // holds every checkout page's texts: only these are copied per display).
    struct Texts {
        std::string favoriteStoreHeader;
        std::string otherStoresHeader;
        std::string inStockLabel;
    };

    // The rows of the last display, held by the presenter: a store's row is
    // shown again while it shows the same.
    struct KeptRows {
        std::shared_ptr<ListRowFourTextItem> chosen;
        FindStoreViewBuilder::KeptRows stores;
    };

    ChangeStoreViewBuilder(std::shared_ptr<ChangeStorePresenter> presenter, std::optional<Store> selectedStore,
                           const Content& aemContent);

    // The chosen store's section, then the answer's stores that have the
    // devices (FindStoreEntity::storesWithInventoryInPlace(); no section when
    // the answer held no store list). It takes those stores rather than the
    // answer itself: the presenter sorts out the stores with stock once per
    // display, for this list and the map's pins alike.
    std::vector<veltroui::ListRowSection> buildSections(
        const std::optional<std::vector<const Store*>>& storesWithStock, KeptRows* kept = nullptr) const;
    // No section without a store.
    std::vector<veltroui::ListRowSection> buildUI(const std::optional<Store>& selectedStore,
                                                  std::shared_ptr<ListRowFourTextItem>* kept = nullptr) const;
    // Always one section; an absent or empty list gives the no-results rows.
    // No screen calls this form yet: the presenter lists the stores with stock
    // through buildSections, which takes them in place.
    std::vector<veltroui::ListRowSection> buildUI(const std::optional<std::vector<Store>>& stores) const;
    std::vector<veltroui::ListRowSection> buildUI(const std::vector<const Store*>& stores,
                                                  FindStoreViewBuilder::KeptRows* kept = nullptr) const;

    const std::shared_ptr<ChangeStorePresenter> presenter;
    const std::optional<Store> selectedStore;
    const Texts texts;
};

} // namespace veltro
