#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStorePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreInteractor.hpp"

namespace veltro {

namespace {

std::string changeStoreText(std::string_view value) { return std::string(value); }

AnalyticsDictionary checkoutData() {
    return {{changeStoreText(AnalyticsConstants::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
             changeStoreText(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_CHECKOUT)}};
}

const std::string& eStore() {
    static const std::string section =
        changeStoreText(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE);
    return section;
}

using SalesNames = AnalyticsConstants::SalesConstants;
using SupportNames = AnalyticsConstants::SupportConstants;

} // namespace

std::shared_ptr<ChangeStoreViewController> ChangeStorePresenter::changeStoreVC() const {
    return std::dynamic_pointer_cast<ChangeStoreViewController>(viewControllerObject());
}

std::shared_ptr<FindStoreViewController> ChangeStorePresenter::viewController() const {
    auto screen = changeStoreVC();
    return screen ? screen->findStoreVC() : nullptr;
}

bool ChangeStorePresenter::isKindOf(std::string_view className) const { return className == "ChangeStorePresenter"; }

void ChangeStorePresenter::callApiWith(std::optional<double> latitude, std::optional<double> longitude,
                                       std::optional<std::string> searchText) {
    // The previous answer stays shown until the new one arrives.
    search(&rizirara::FindStoreInteractor::getStoresWithInventory, latitude, longitude, std::move(searchText));
}

void ChangeStorePresenter::showAnswer(const std::optional<std::string>&) { displayStores(); }

void ChangeStorePresenter::searchFailed(const std::shared_ptr<ErrorEntity>& error) {
    // The earlier answer stays: its list, its pins and the store the panel shows.
    reportErrorAnalytics(changeStoreText(SupportNames::PAGE_NAME_FIND_STORE_ERROR), error);
    std::weak_ptr<ChangeStorePresenter> weak = std::dynamic_pointer_cast<ChangeStorePresenter>(appBaseWeak().lock());
    indicateNotLoading([weak, error] {
        if (auto presenter = weak.lock()) presenter->handleError(error, presenter->viewController(), false);
    });
}

void ChangeStorePresenter::displayStores() {
    // Held here: the list and the pins are made from the stores it holds.
    const auto entity = storeEntity();
    if (!entity) return;
    auto screen = changeStoreVC();
    if (!screen || !screen->aemContent()) return;
    const auto withStock = entity->storesWithInventoryInPlace();
    auto self = std::dynamic_pointer_cast<ChangeStorePresenter>(appBaseWeak().lock());
    auto sections =
        ChangeStoreViewBuilder(self, screen->selectedStore(), *screen->aemContent()).buildSections(withStock, &keptRows_);
    auto locator = viewController();
    if (!locator) return;
    if (auto manager = locator->tableViewManager()) manager->displayActionListRow(std::move(sections), locator);
    // Only a store that can serve the pickup is pinned: a pin chooses its store.
    locator->addMapAnnotations(entity->favouriteStoresWithInventoryInPlace(), withStock);
}

void ChangeStorePresenter::filter(bool, bool, bool, bool) { displayStores(); }

void ChangeStorePresenter::presentStoreDetails(const StoreDetails& storeDetails) {
    auto screen = changeStoreVC();
    if (!screen) return;
    // The chosen store heads the list whether or not the latest search found
    // it, and the locator looks a tapped row up in the search's answer only:
    // it finds no store for that one row, and passed on unchanged the tap
    // would show no panel at all. Every other row and every pin comes from the
    // answer, so a row without its store there is the chosen store's.
    if (!storeDetails.first && screen->selectedStore()) {
        screen->showDetailsPanel({screen->selectedStore(), false});
        return;
    }
    screen->showDetailsPanel(storeDetails);
}

std::string ChangeStorePresenter::pageName(std::string_view format) const {
    return StringFormatting::format(changeStoreText(format), {getCartType()});
}

void ChangeStorePresenter::pageLoadedAnalytics() {
    lowerFunnelPageDisplayedAnalytics(std::nullopt, pageName(SalesNames::PAGE_NAME_UPGRADE_PIS_FIND_STORE));
}

void ChangeStorePresenter::mapClickAnalytics() {
    lowerFunnelPageDisplayedAnalytics(std::nullopt, pageName(SalesNames::PAGE_NAME_UPGRADE_PIS_STORE_DETAILS));
}

void ChangeStorePresenter::listClickAnalytics() { mapClickAnalytics(); }

void ChangeStorePresenter::searchViaTextAnalytics() {
    trackAction(eStore(), changeStoreText(SupportNames::ACTION_FIND_STORE_SEARCH_LIST),
                pageName(SalesNames::PAGE_NAME_UPGRADE_PIS_FIND_STORE), checkoutData());
}

void ChangeStorePresenter::searchViaMapAnalytics() {
    trackAction(eStore(), changeStoreText(SupportNames::ACTION_FIND_STORE_SEARCH_MAP),
                pageName(SalesNames::PAGE_NAME_UPGRADE_PIS_FIND_STORE), checkoutData());
}

void ChangeStorePresenter::storeSelectedAnalytics() {
    auto screen = changeStoreVC();
    const auto chosen = screen ? screen->selectedStore() : std::nullopt;
    auto data = checkoutData();
    data[changeStoreText(AnalyticsConstants::KeyDefinitions::KEY_PIS_STORE_ID)] = chosen ? chosen->storeId : "";
    data[changeStoreText(AnalyticsConstants::KeyDefinitions::KEY_APP_WIDGETINTERACTION)] =
        changeStoreText(SalesNames::ACTION_PIS_STORE_SELECT_WIDGET);
    trackAction(eStore(), changeStoreText(SalesNames::ACTION_PIS_STORE_SELECTED),
                pageName(SalesNames::PAGE_NAME_UPGRADE_PIS_STORE_DETAILS), data);
}

} // namespace veltro
