/*
 * Turns the chosen store and the stores with stock into list sections, the chosen one first;
 * FindStoreViewBuilder makes the store rows, and the page content gives the headers and the stock
 * label.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Change Pickip Store/ChangeStoreViewBuilder.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Find Store/FindStoreViewBuilder.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"

namespace veltro {

ChangeStoreViewBuilder::ChangeStoreViewBuilder(std::shared_ptr<ChangeStorePresenter> presenter,
                                               std::optional<Store> selectedStore, Content aemContent)
    : presenter(std::move(presenter)), selectedStore(std::move(selectedStore)), aemContent(std::move(aemContent)) {}

std::vector<veltroui::ListRowSection> ChangeStoreViewBuilder::buildSections(
    const std::optional<std::vector<Store>>& storesWithStock) const {
    auto sections = buildUI(selectedStore);
    // An absent list adds no section, while an empty one still adds the other-stores section. A
    // chosen store that is also in the list shows twice, as nothing here filters it out.
    if (storesWithStock) {
        for (auto& section : buildUI(storesWithStock)) sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<veltroui::ListRowSection> ChangeStoreViewBuilder::buildUI(const std::optional<Store>& store) const {
    // Without a chosen store its header is left out too, so the list starts with the other stores.
    if (!store) return {};
    return {veltroui::ListRowSection(
        aemContent.bopuisFavoriteStoreHeader,
        {FindStoreViewBuilder::storeRow(*store, true, aemContent.bopuisInstockLabel),
         veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth)})};
}

std::vector<veltroui::ListRowSection> ChangeStoreViewBuilder::buildUI(
    const std::optional<std::vector<Store>>& stores) const {
    // The optional goes on unopened: storeRows decides what an absent or empty list shows under
    // this header.
    return {veltroui::ListRowSection(aemContent.bopuisOtherStoresHeader,
                                     FindStoreViewBuilder::storeRows(stores, true, aemContent.bopuisInstockLabel))};
}

} // namespace veltro
