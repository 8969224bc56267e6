#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Platform/Location/CoordinateRegion.hpp"
#include "Platform/Location/LocationManager.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreRepository.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace rizirara {
class FindStoreInteractor;
}

namespace veltro {

class FindStoreViewController;

// The store locator's presenter: decides where the first search happens from
// the device's location, runs every store search (each one a load pass of the
// base, so the answer of a search that was overtaken changes nothing), keeps
// the last answer and the last search that succeeded, filters the answer by
// the four services on the device, rebuilds the list and the pins, sets and
// clears the favourite store, and reports the screen's analytics.
class FindStorePresenter : public AppBasePresenter, public platform::LocationManagerDelegate {
public:
    using Store = rizirara::FindStoreEntity::Store;
    using StoreDetails = std::pair<std::optional<Store>, bool>;
    struct LastSearch {
        std::optional<double> latitude;
        std::optional<double> longitude;
        std::optional<std::string> searchText;
        bool operator==(const LastSearch&) const = default;
    };
    // Where the map goes without the user's location: the build kind's
    // point, or this one when the build kind names none.
    static constexpr double kFallbackLatitude = 41.8781;
    static constexpr double kFallbackLongitude = -87.6298;
    static std::pair<double, double> fallbackPoint();
    // The span of a centred map, north-south and east-west.
    static constexpr double kRegionMetres = 25000.0;

    FindStorePresenter();

    const std::shared_ptr<rizirara::FindStoreEntity>& storeEntity() const { return storeEntity_; }
    void setStoreEntity(std::shared_ptr<rizirara::FindStoreEntity> entity) { storeEntity_ = std::move(entity); }
    // Read-only from outside: only a search that succeeded sets it, and a
    // refresh after a favourite change repeats exactly that search.
    const LastSearch& lastSearch() const { return lastSearch_; }
    const std::shared_ptr<platform::LocationManager>& locationManager() const { return locationManager_; }

    // The locator this presenter drives.
    virtual std::shared_ptr<FindStoreViewController> viewController() const;

    // Becomes the location manager's delegate and starts from the current permission.
    void presentScene() override;
    virtual void presentStoreDetails(const StoreDetails& storeDetails);
    // A store search: at a position, or for a typed place.
    virtual void callApiWith(std::optional<double> latitude, std::optional<double> longitude,
                             std::optional<std::string> searchText);
    virtual void callApiToFavoriteStore(const std::string& storeId);
    virtual void callApiToUnfavoriteStore();
    // Nothing before an answer: rebuilds the list and the pins from the
    // answer, favourites first, the other stores narrowed by each set flag.
    virtual void filter(bool sales, bool repair, bool spanish, bool payment);

    virtual void pageLoadedAnalytics();
    virtual void mapClickAnalytics();
    virtual void listClickAnalytics();
    virtual void directionsClickAnalytics();
    virtual void favoriteClickAnalytics();
    virtual void searchViaTextAnalytics();
    virtual void searchViaMapAnalytics();
    virtual void filterClickAnalytics(bool sales, bool repair, bool spanish, bool payment);
    virtual void errorAnalytics();

    // Location.
    void setupLocationServices();
    void handleMissingUserLocation();
    // Takes the location's two coordinates, all of it that is read, not the
    // location itself.
    void centerMapOnLocation(double latitude, double longitude);
    void locationManagerDidUpdateLocations(const std::vector<platform::Location>& locations) override;
    void locationManagerDidChangeAuthorization(platform::AuthorizationStatus status) override;

protected:
    using StoresQuery = void (rizirara::FindStoreInteractor::*)(std::optional<double>, std::optional<double>,
                                                                std::optional<std::string>,
                                                                rizirara::FindStoreRepository::StoresBlock,
                                                                rizirara::FailureBlock, rizirara::ShowStatusBlock);
    // One search as a load pass: an answer or failure of an overtaken search
    // is dropped. On success lastSearch, initialSearchDone and the answer are
    // kept and showAnswer() runs; a failure goes to searchFailed().
    void search(StoresQuery query, std::optional<double> latitude, std::optional<double> longitude,
                std::optional<std::string> searchText);
    // The answer of the current search has been kept: the list and the pins.
    virtual void showAnswer(const std::optional<std::string>& searchText);
    virtual void searchFailed(const std::shared_ptr<ErrorEntity>& error);
    // The filter buttons' states, in the order sales, repair, Spanish, payment.
    void filterWithButtons();
    void tellStoresFound();

private:
    std::weak_ptr<FindStorePresenter> weakSelf();
    void refreshSearchResults(const LastSearch& search);

    std::shared_ptr<rizirara::FindStoreEntity> storeEntity_;
    std::shared_ptr<platform::LocationManager> locationManager_;
    LastSearch lastSearch_;
    // Set by the first search, whoever started it.
    bool searchStarted_ = false;
    // The load pass of the latest search, which a refresh joins while it is current.
    LoadPass searchPass_ = 0;
};

} // namespace veltro
