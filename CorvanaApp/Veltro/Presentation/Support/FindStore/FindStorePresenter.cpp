#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStorePresenter.hpp"

#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/GuardedTap.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

std::string findStoreText(std::string_view value) { return std::string(value); }

const std::string& supportSection() {
    static const std::string section = findStoreText(AnalyticsConstants::TabLevelConstants::PAGE_NAME_SUPPORT);
    return section;
}

} // namespace

FindStorePresenter::FindStorePresenter() : locationManager_(platform::LocationManager::make()) {}

std::weak_ptr<FindStorePresenter> FindStorePresenter::weakSelf() {
    return std::dynamic_pointer_cast<FindStorePresenter>(appBaseWeak().lock());
}

std::shared_ptr<FindStoreViewController> FindStorePresenter::viewController() const {
    return std::dynamic_pointer_cast<FindStoreViewController>(viewControllerObject());
}

// --- Start and location ----------------------------------------------------------------

void FindStorePresenter::presentScene() {
    locationManager_->setDelegate(weakSelf());
    // The permission as it stands is where the set-up starts; later changes
    // arrive through the delegate. The manager tells a new delegate nothing
    // of the permission it finds, so the set-up runs here once.
    setupLocationServices();
}

void FindStorePresenter::locationManagerDidChangeAuthorization(platform::AuthorizationStatus) {
    setupLocationServices();
}

void FindStorePresenter::setupLocationServices() {
    locationManager_->setDelegate(weakSelf());
    if (!locationManager_->locationServicesEnabled()) {
        handleMissingUserLocation();
        return;
    }
    switch (locationManager_->authorizationStatus()) {
    case platform::AuthorizationStatus::notDetermined:
        locationManager_->requestWhenInUseAuthorization();
        break;
    case platform::AuthorizationStatus::restricted:
    case platform::AuthorizationStatus::denied:
        handleMissingUserLocation();
        break;
    case platform::AuthorizationStatus::authorizedAlways:
    case platform::AuthorizationStatus::authorizedWhenInUse:
        // No accuracy is asked for: the desktop's location source gives the
        // one fix it has, with no finer setting to choose.
        locationManager_->startUpdatingLocation();
        // A fix already held is where the map starts and the first search
        // happens. The map is centred on it here, not left to the first
        // update: a location source need not hand the fix it holds to the
        // delegate again, and the map would then stay on no place at all.
        if (const auto fix = locationManager_->location()) {
            centerMapOnLocation(fix->latitude, fix->longitude);
            callApiWith(fix->latitude, fix->longitude, std::nullopt);
        }
        break;
    }
}

void FindStorePresenter::locationManagerDidUpdateLocations(const std::vector<platform::Location>& locations) {
    if (locations.empty()) return;
    const auto& fix = locations.front();
    centerMapOnLocation(fix.latitude, fix.longitude);
    // Granted before any fix was held: the first fix is where the first
    // search happens, unless the user has searched meanwhile. Centring alone
    // would leave a person who just allowed their location before an empty
    // list, with no word that they must now search for themselves.
    if (!searchStarted_) callApiWith(fix.latitude, fix.longitude, std::nullopt);
}

void FindStorePresenter::centerMapOnLocation(double latitude, double longitude) {
    if (auto screen = viewController()) screen->setMapRegion(latitude, longitude, kRegionMetres, true);
    locationManager_->stopUpdatingLocation();
}

std::pair<double, double> FindStorePresenter::fallbackPoint() {
    if (const auto& point = BuildSettings::current().storeLocatorFallback()) return {point->latitude, point->longitude};
    return {kFallbackLatitude, kFallbackLongitude};
}

void FindStorePresenter::handleMissingUserLocation() {
    auto screen = viewController();
    if (!screen) return;
    const auto [latitude, longitude] = fallbackPoint();
    centerMapOnLocation(latitude, longitude);
    if (auto manager = screen->tableViewManager()) {
        manager->displayActionListRow(FindStoreViewBuilder(nullptr).buildUI(std::nullopt, screen->sectionHeader()),
                                      screen);
    }
    screen->handleMissingUserLocation();
    auto warning = std::make_shared<ErrorEntity>(ErrorConstants::error_NO_LOCATION_SERVICE, std::nullopt,
                                                 getLocalizedString("FindStore.Location.Error"));
    handleWarning(warning, screen, false);
}

// --- Search ----------------------------------------------------------------------------

void FindStorePresenter::callApiWith(std::optional<double> latitude, std::optional<double> longitude,
                                     std::optional<std::string> searchText) {
    storeEntity_.reset();
    search(&rizirara::FindStoreInteractor::getAllStores, latitude, longitude, std::move(searchText));
}

void FindStorePresenter::search(StoresQuery query, std::optional<double> latitude, std::optional<double> longitude,
                                std::optional<std::string> searchText) {
    const auto pass = beginLoadPass();
    searchPass_ = pass;
    searchStarted_ = true;
    auto weak = weakSelf();
    const LastSearch asked{latitude, longitude, searchText};
    rizirara::FindStoreInteractor interactor;
    (interactor.*query)(
        latitude, longitude, searchText,
        answerFor<std::shared_ptr<rizirara::FindStoreEntity>>(
            pass,
            [weak, asked](std::shared_ptr<rizirara::FindStoreEntity> answer) {
                auto presenter = weak.lock();
                if (!presenter) return;
                presenter->lastSearch_ = asked;
                if (auto screen = presenter->viewController()) screen->setInitialSearchDone(true);
                presenter->indicateNotLoading([weak, asked, answer] {
                    auto shown = weak.lock();
                    if (!shown) return;
                    shown->storeEntity_ = answer;
                    shown->showAnswer(asked.searchText);
                });
            }),
        answerFor<std::shared_ptr<ErrorEntity>>(pass,
                                                [weak](std::shared_ptr<ErrorEntity> error) {
                                                    if (auto presenter = weak.lock()) presenter->searchFailed(error);
                                                }),
        [weak](std::function<void()> work) {
            auto presenter = weak.lock();
            if (!presenter) {
                if (work) work();
                return;
            }
            presenter->indicateLoading({}, false, nullptr, std::move(work));
        });
}

void FindStorePresenter::showAnswer(const std::optional<std::string>& searchText) {
    auto screen = viewController();
    if (screen && searchText) {
        screen->setSectionHeader(
            StringFormatting::format(getLocalizedString("FindStore.SectionHeader.UserSeach"), {*searchText}));
    }
    filterWithButtons();
    tellStoresFound();
}

// A search's answer fills the list below the map, away from where the reader
// is (the search field, or the button that asked): the list is told by its
// heading and its stores' names, or that none was found.
void FindStorePresenter::tellStoresFound() {
    auto screen = viewController();
    if (!screen || !storeEntity_) return;
    using F = FindStoreViewController::StoreFilter;
    const auto stores = storeEntity_->filterStoresBy(screen->isFilterOn(F::sales), screen->isFilterOn(F::repair),
                                                     screen->isFilterOn(F::spanish), screen->isFilterOn(F::payment));
    std::string names;
    for (const auto& store : stores.value_or(std::vector<Store>{})) names += (names.empty() ? "" : ", ") + store.name;
    platform::AccessibilityNotice::postAnnouncement(
        screen->sectionHeader() + ": " + (names.empty() ? getLocalizedString("FindStore.Search.NoResults") : names));
}

void FindStorePresenter::searchFailed(const std::shared_ptr<ErrorEntity>& error) {
    errorAnalytics();
    auto weak = weakSelf();
    indicateNotLoading([weak, error] {
        if (auto presenter = weak.lock()) presenter->handleError(error, presenter->viewController(), false);
    });
}

void FindStorePresenter::refreshSearchResults(const LastSearch& search) {
    storeEntity_.reset();
    // The refresh joins the load pass under way rather than beginning one: a
    // search the person started before the favourite changed would otherwise
    // end unanswered, their search lost and its loading card left over the
    // map with nothing to take it down. A search started later still drops
    // the refresh's answer; between the two, the later answer is shown.
    const auto pass = isCurrentLoadPass(searchPass_) ? searchPass_ : beginLoadPass();
    auto weak = weakSelf();
    rizirara::FindStoreInteractor().getAllStores(
        search.latitude, search.longitude, search.searchText,
        answerFor<std::shared_ptr<rizirara::FindStoreEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::FindStoreEntity> answer) {
                auto presenter = weak.lock();
                if (!presenter) return;
                presenter->storeEntity_ = answer;
                auto screen = presenter->viewController();
                const auto selected = screen ? screen->selectedStoreAnnotation() : nullptr;
                presenter->filterWithButtons();
                if (screen && selected) {
                    screen->selectAnnotationAt(selected->coordinate().latitude, selected->coordinate().longitude);
                }
            }),
        answerFor<std::shared_ptr<ErrorEntity>>(pass,
                                                [weak](std::shared_ptr<ErrorEntity> error) {
                                                    if (auto presenter = weak.lock()) {
                                                        presenter->handleError(error, presenter->viewController(),
                                                                               false);
                                                    }
                                                }),
        [](std::function<void()> work) {
            if (work) work();
        });
}

// --- Favourite -------------------------------------------------------------------------

// One change of the favourite at a time, through the tap guard, as every tap
// that sends: its button is off until the answer. Each answer turns the
// button over, so a second change taken while the first was under way could
// leave it telling the opposite of what the service keeps until the list
// comes back.
void FindStorePresenter::callApiToFavoriteStore(const std::string& storeId) {
    auto screen = viewController();
    auto weak = weakSelf();
    runGuardedTap(
        "favorite store",
        [weak, storeId](GuardedTap::Done done) {
            rizirara::FindStoreInteractor().setFavoriteStore(
                storeId,
                [weak, done](bool) {
                    done();
                    auto presenter = weak.lock();
                    if (!presenter) return;
                    if (auto shown = presenter->viewController()) shown->setupFavoriteButton();
                    presenter->refreshSearchResults(presenter->lastSearch_);
                },
                [weak, done](std::shared_ptr<ErrorEntity> error) {
                    done();
                    auto presenter = weak.lock();
                    if (!presenter) return;
                    if (!error) error = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                    error->message = getLocalizedString("FindStore.Favorite.Error");
                    presenter->handleWarning(error, presenter->viewController(), false);
                },
                [](std::function<void()> work) {
                    if (work) work();
                });
        },
        screen ? screen->detailsPanelFavoriteButton() : nullptr);
}

void FindStorePresenter::callApiToUnfavoriteStore() { callApiToFavoriteStore("NOTSET"); }

// --- Filter and list -------------------------------------------------------------------

void FindStorePresenter::filterWithButtons() {
    auto screen = viewController();
    if (!screen) return;
    using F = FindStoreViewController::StoreFilter;
    filter(screen->isFilterOn(F::sales), screen->isFilterOn(F::repair), screen->isFilterOn(F::spanish),
           screen->isFilterOn(F::payment));
}

void FindStorePresenter::filter(bool sales, bool repair, bool spanish, bool payment) {
    auto screen = viewController();
    if (!storeEntity_ || !screen) return;
    auto self = std::dynamic_pointer_cast<FindStorePresenter>(appBaseWeak().lock());
    auto sections = FindStoreViewBuilder(self).buildUI(storeEntity_->favoriteStore);
    const auto stores = storeEntity_->filterStoresBy(sales, repair, spanish, payment);
    for (auto& section : FindStoreViewBuilder(self).buildUI(stores, screen->sectionHeader())) {
        sections.push_back(std::move(section));
    }
    if (auto manager = screen->tableViewManager()) manager->displayActionListRow(sections, screen);
    screen->addMapAnnotations(storeEntity_->favoriteStore, stores);
}

void FindStorePresenter::presentStoreDetails(const StoreDetails& storeDetails) {
    if (auto screen = viewController()) screen->setupDetailsPanel(storeDetails);
}

// --- Analytics -------------------------------------------------------------------------

namespace {
using SupportNames = AnalyticsConstants::SupportConstants;
const std::string kFindStorePage = findStoreText(SupportNames::PAGE_NAME_FIND_STORE);
} // namespace

void FindStorePresenter::pageLoadedAnalytics() { trackPage(supportSection(), kFindStorePage); }

void FindStorePresenter::errorAnalytics() {
    trackPage(supportSection(), findStoreText(SupportNames::PAGE_NAME_FIND_STORE_ERROR));
}

void FindStorePresenter::mapClickAnalytics() {
    trackAction(supportSection(), findStoreText(SupportNames::ACTION_FIND_STORE_MAP), kFindStorePage);
}

void FindStorePresenter::listClickAnalytics() {
    trackAction(supportSection(), findStoreText(SupportNames::ACTION_FIND_STORE_LIST), kFindStorePage);
}

void FindStorePresenter::directionsClickAnalytics() {
    trackAction(supportSection(), findStoreText(SupportNames::ACTION_FIND_STORE_DIRECTIONS), kFindStorePage);
}

void FindStorePresenter::favoriteClickAnalytics() {
    trackAction(supportSection(), findStoreText(SupportNames::ACTION_FIND_STORE_FAVORITE_STORE), kFindStorePage);
}

void FindStorePresenter::searchViaTextAnalytics() {
    trackAction(supportSection(), findStoreText(SupportNames::ACTION_FIND_STORE_SEARCH_LIST), kFindStorePage);
}

void FindStorePresenter::searchViaMapAnalytics() {
    trackAction(supportSection(), findStoreText(SupportNames::ACTION_FIND_STORE_SEARCH_MAP), kFindStorePage);
}

void FindStorePresenter::filterClickAnalytics(bool sales, bool repair, bool spanish, bool payment) {
    std::string facets = "FAS:";
    if (sales) facets += "sales,";
    if (repair) facets += "repair,";
    if (spanish) facets += "spanish,";
    if (payment) facets += "payment,";
    trackAction(supportSection(), findStoreText(SupportNames::ACTION_FIND_STORE_FILTER), kFindStorePage,
                AnalyticsDictionary{
                    {findStoreText(AnalyticsConstants::KeyDefinitions::KEY_APP_NON_OFFER_IMPRESSION), facets}});
}

} // namespace veltro
