#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewBuilder.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewBuilder.hpp"

namespace veltro {

ChangeStoreViewBuilder::ChangeStoreViewBuilder(std::shared_ptr<ChangeStorePresenter> presenter,
                                               std::optional<Store> selectedStore, const Content& aemContent)
    : presenter(std::move(presenter)),
      selectedStore(std::move(selectedStore)),
      texts{aemContent.bopuisFavoriteStoreHeader, aemContent.bopuisOtherStoresHeader, aemContent.bopuisInstockLabel} {}

std::vector<veltroui::ListRowSection> ChangeStoreViewBuilder::buildSections(
    const std::optional<std::vector<const Store*>>& storesWithStock, KeptRows* kept) const {
    // The chosen store stands on top, and again among the stores with stock
    // when the search found it there. Its top row takes the distance the
    // search found it at: it was chosen from an earlier search, maybe around
    // another place, and one store must not read at two distances.
    std::optional<Store> chosen = selectedStore;
    if (chosen && storesWithStock) {
        for (const Store* store : *storesWithStock) {
            if (store->storeId == chosen->storeId) {
                chosen->distance = store->distance;
                break;
            }
        }
    }
    auto sections = buildUI(chosen, kept ? &kept->chosen : nullptr);
    if (storesWithStock) {
        for (auto& section : buildUI(*storesWithStock, kept ? &kept->stores : nullptr)) {
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

std::vector<veltroui::ListRowSection> ChangeStoreViewBuilder::buildUI(const std::optional<Store>& store,
                                                                      std::shared_ptr<ListRowFourTextItem>* kept) const {
    if (!store) return {};
    return {veltroui::ListRowSection(texts.favoriteStoreHeader,
                                     {kept ? FindStoreViewBuilder::storeRow(*store, true, texts.inStockLabel, *kept)
                                           : FindStoreViewBuilder::storeRow(*store, true, texts.inStockLabel),
                                      FindStoreViewBuilder::rowDivider()})};
}

std::vector<veltroui::ListRowSection> ChangeStoreViewBuilder::buildUI(
    const std::optional<std::vector<Store>>& stores) const {
    return buildUI(FindStoreViewBuilder::inPlace(stores).value_or(std::vector<const Store*>{}));
}

std::vector<veltroui::ListRowSection> ChangeStoreViewBuilder::buildUI(const std::vector<const Store*>& stores,
                                                                      FindStoreViewBuilder::KeptRows* kept) const {
    return {veltroui::ListRowSection(texts.otherStoresHeader,
                                     FindStoreViewBuilder::storeRows(stores, true, texts.inStockLabel, kept))};
}

} // namespace veltro
