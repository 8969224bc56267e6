#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressDelegate.hpp"
#include "Platform/UI/MapViewDelegate.hpp"
#include "Platform/UI/SearchBarDelegate.hpp"
#include "Rizirara/Domain/ReportAnIssue/Location/MapPlacemark.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class SearchController;
class View;
} // namespace platform
namespace rizirara {
class LocationServices;
}

namespace veltro {

class ZidizadeAddressViewController;

// The location map of the issue report: the address search over the map
// (results listed over the screen by "LocationSearchTable"), one pin on the
// result the user tapped or on the place clicked on the map, the device's
// current location on request, and the answer to the report through the
// screen's delegate.
class ZidizadeAddressPresenter : public AppBasePresenter,
                                 public platform::SearchBarDelegate,
                                 public platform::MapViewDelegate,
                                 public HandleMapSearch {
public:
    static constexpr const char* kPinReuseIdentifier = "pin";

    ZidizadeAddressPresenter();

    std::shared_ptr<ZidizadeAddressViewController> viewController() const;
    // Getters alone for the search controller, the chosen pin and its line,
    // with no setters: setUpSearchController() makes the
    // controller wired to this map, and a result chosen (dropPinZoomIn) sets
    // the pin and its line together; set apart, the report could get one
    // place's line with another's position.
    const std::shared_ptr<platform::SearchController>& resultSearchController() const { return resultSearchController_; }
    const std::optional<rizirara::MapPlacemark>& selectedPin() const { return selectedPin_; }
    const std::optional<std::string>& addressLine() const { return addressLine_; }
    std::shared_ptr<platform::View> searchBarHolder() const { return searchBarHolder_.lock(); }
    void setSearchBarHolder(const std::shared_ptr<platform::View>& holder) { searchBarHolder_ = holder; }
    const std::shared_ptr<rizirara::LocationServices>& locationServices() const { return locationServices_; }

    // The search bar and its results list, the page view, and the map on the device.
    virtual void setUpSearchController();
    // Sends the chosen search result to the screen's delegate.
    virtual void displayAddress();
    // The device's current location becomes the chosen place.
    virtual void getLocation();
    virtual void releaseSearchController();

    void dropPinZoomIn(const rizirara::MapPlacemark& placemark, const std::string& address) override;
    std::shared_ptr<platform::MapAnnotationView> mapViewViewFor(
        platform::MapView& map, const std::shared_ptr<platform::MapAnnotation>& annotation) override;
    // A click on the map: the pin goes where it was clicked, named by the
    // address found there; where none is found the person is told and the
    // place chosen before stays. This is the one place a reverse look-up is
    // made: on the desktop a person points at the map with the mouse, and a
    // map that let a click do nothing left only the address search, so a
    // problem at a place with no searchable address could not be reported.
    void mapViewDidTapAt(platform::MapView& map, platform::Coordinate point) override;
    // The pin's callout button: the result goes to the report, the map closes.
    void pinClicked();

    void reportAnalytics();
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    std::weak_ptr<ZidizadeAddressPresenter> weakSelf();
    void showRegionOf(double latitude, double longitude);

    // Only the answer for the latest click places the pin.
    std::uint64_t latestClick_ = 0;

    std::shared_ptr<platform::SearchController> resultSearchController_;
    std::optional<rizirara::MapPlacemark> selectedPin_;
    std::optional<std::string> addressLine_;
    std::optional<std::string> pinAddress_;
    std::weak_ptr<platform::View> searchBarHolder_;
    std::shared_ptr<rizirara::LocationServices> locationServices_;
};

} // namespace veltro
