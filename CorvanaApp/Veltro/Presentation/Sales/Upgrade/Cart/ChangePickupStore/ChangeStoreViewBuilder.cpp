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
    // The chosen store stands once, on top, at its distance from the place
    // searched now when the search found it; the other stores follow. Listed a
    // second time among them, it would read as another store with the same
    // name, and its top row would keep the distance of the search it was chosen
    // from, which may have been around another place.
    std::optional<Store> chosen = selectedStore;
    std::vector<const Store*> others;
    bool chosenFound = false;
    for (const Store* store : storesWithStock.value_or(std::vector<const Store*>{})) {
        if (chosen && store->storeId == chosen->storeId) {
            chosen->distance = store->distance;
            chosenFound = true;
            continue;
        }
        others.push_back(store);
    }
    auto sections = buildUI(chosen, kept ? &kept->chosen : nullptr);
    // With the chosen store the only one found there is no other to list, and no
    // "nothing found" either: the search did find a store, the one shown on top.
    if (storesWithStock && !(chosenFound && others.empty())) {
        for (auto& section : buildUI(others, kept ? &kept->stores : nullptr)) {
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
