#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/GeocoderAddressSearcher.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/LocationSearchTable.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewController.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/Location/LocationManager.hpp"
#include "Platform/UI/DetailDisclosureButton.hpp"
#include "Platform/UI/MapAnnotation.hpp"
#include "Platform/UI/MapAnnotationView.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/ReportAnIssue/Entity/SubmitIssueEntity.hpp"
#include "Rizirara/Domain/ReportAnIssue/Location/LocationServices.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

using AddressAnalytics = AnalyticsConstants;

std::string addressSubsection() { return std::string(AddressAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SUPPORT); }

platform::CoordinateRegion addressMapRegion(const rizirara::CoordinateRegion& region) {
    return {{region.centerLatitude, region.centerLongitude}, {region.latitudeDelta, region.longitudeDelta}};
}

} // namespace

ZidizadeAddressPresenter::ZidizadeAddressPresenter()
    : locationServices_(rizirara::LocationServices::sharedInstance()) {}

std::weak_ptr<ZidizadeAddressPresenter> ZidizadeAddressPresenter::weakSelf() {
    return std::static_pointer_cast<ZidizadeAddressPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ZidizadeAddressViewController> ZidizadeAddressPresenter::viewController() const {
    return std::dynamic_pointer_cast<ZidizadeAddressViewController>(viewControllerObject());
}

void ZidizadeAddressPresenter::setUpSearchController() {
    // The device's locator searches addresses with the platform's geocoder.
    GeocoderAddressSearcher::install();
    auto screen = viewController();
    auto storyboard = platform::Storyboard::named(ZidizadeExperienceViewController::kStoryboard);
    auto results = std::dynamic_pointer_cast<LocationSearchTable>(
        screen && storyboard ? storyboard->instantiateViewController(LocationSearchTable::kScene) : nullptr);
    resultSearchController_ = std::make_shared<platform::SearchController>(results);
    resultSearchController_->setSearchResultsUpdater(results);
    auto bar = resultSearchController_->searchBar();
    bar->setPlaceholder(getLocalizedString("ReportIssue.Search.Placeholder"));
    // The bar's default style: the platform's bar has no style of that name,
    // and its prominent one is what the default draws.
    bar->setSearchBarStyle(platform::SearchBar::Style::prominent);
    if (auto holder = searchBarHolder()) holder->addSubview(bar);
    resultSearchController_->hidesNavigationBarDuringPresentation = true;
    resultSearchController_->dimsBackgroundDuringPresentation = true;
    resultSearchController_->setContextScreen(screen);
    auto self = weakSelf().lock();
    bar->setDelegate(self);
    if (results) {
        results->setHandleMapSearchDelegate(self);
        results->setMapView(screen ? screen->localMapView() : nullptr);
    }
    reportAnalytics();
    auto weak = weakSelf();
    locationServices_->getCurrentLocationCoordinates(
        [weak](platform::Location location) {
            if (auto presenter = weak.lock()) presenter->showRegionOf(location.latitude, location.longitude);
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            if (auto presenter = weak.lock()) {
                presenter->reportErrorAnalytics(std::string(AddressAnalytics::SupportConstants::PAGE_NAME_REPORT_ISSUE), error);
            }
        });
}

void ZidizadeAddressPresenter::showRegionOf(double latitude, double longitude) {
    platform::Location location;
    location.latitude = latitude;
    location.longitude = longitude;
    auto weak = weakSelf();
    locationServices_->setRegion(location, [weak](rizirara::CoordinateRegion region) {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->viewController() : nullptr;
        if (screen && screen->localMapView()) screen->localMapView()->setRegion(addressMapRegion(region), true);
    });
}

void ZidizadeAddressPresenter::getLocation() {
    // With location sharing off no position ever comes: the person is told
    // instead of the button doing nothing.
    const auto manager = platform::LocationManager::make();
    const auto status = manager->authorizationStatus();
    if (!manager->locationServicesEnabled() || status == platform::AuthorizationStatus::denied ||
        status == platform::AuthorizationStatus::restricted) {
        showMessageAlert(getLocalizedString("ReportIssue.LocationOff.Message"), false);
        return;
    }
    auto weak = weakSelf();
    locationServices_->getCurrentLocationCoordinates(
        [weak](platform::Location location) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->addressLine_ = getLocalizedString("ReportIssue.CurrentLocation");
            if (presenter->resultSearchController_) {
                presenter->resultSearchController_->searchBar()->setText(*presenter->addressLine_);
            }
            presenter->showRegionOf(location.latitude, location.longitude);
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            if (auto presenter = weak.lock()) {
                presenter->reportErrorAnalytics(std::string(AddressAnalytics::SupportConstants::PAGE_NAME_REPORT_ISSUE), error);
            }
        });
}

void ZidizadeAddressPresenter::dropPinZoomIn(const rizirara::MapPlacemark& placemark, const std::string& address) {
    selectedPin_ = placemark;
    auto screen = viewController();
    auto map = screen ? screen->localMapView() : nullptr;
    if (map) map->removeAnnotations(map->annotations());
    locationServices_->addAnnotation(placemark, [map](rizirara::PointAnnotation pin) {
        if (!map) return;
        auto annotation = std::make_shared<platform::PointAnnotation>(
            platform::Coordinate{pin.latitude, pin.longitude}, pin.title, pin.title.value_or(""));
        annotation->setSubtitle(pin.subtitle);
        map->addAnnotation(annotation);
    });
    showRegionOf(placemark.latitude, placemark.longitude);
    if (resultSearchController_) resultSearchController_->searchBar()->setText(address);
    addressLine_ = address;
    pinAddress_ = address;
    // The place picked (from the list or on the map) is told: the reader is on the list gone, or on the map.
    platform::AccessibilityNotice::postAnnouncement(address);
}

void ZidizadeAddressPresenter::displayAddress() {
    auto screen = viewController();
    auto delegate = screen ? screen->delegate() : nullptr;
    if (!selectedPin_ || !addressLine_ || !delegate) return;
    platform::Location location;
    location.latitude = selectedPin_->latitude;
    location.longitude = selectedPin_->longitude;
    delegate->displayAddress(*addressLine_, location, rizirara::SubmitIssueEntity::Address(*selectedPin_));
}

std::shared_ptr<platform::MapAnnotationView> ZidizadeAddressPresenter::mapViewViewFor(
    platform::MapView& map, const std::shared_ptr<platform::MapAnnotation>& annotation) {
    if (std::dynamic_pointer_cast<platform::UserLocationAnnotation>(annotation)) return nullptr;
    auto pin = map.dequeueReusableAnnotationView(kPinReuseIdentifier);
    if (pin) {
        pin->setAnnotation(annotation);
    } else {
        pin = std::make_shared<platform::MapAnnotationView>(annotation, kPinReuseIdentifier);
    }
    pin->kind = platform::MapAnnotationView::Kind::pin;
    pin->canShowCallout = true;
    auto button = std::make_shared<platform::DetailDisclosureButton>();
    auto weak = weakSelf();
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto presenter = weak.lock()) presenter->pinClicked();
    });
    pin->rightCalloutAccessoryView = button;
    return pin;
}

// A click on the map, away from every pin, pins the place clicked, named by
// the address the places service finds at that point. The phone's map took
// no taps there and had its place only from a search; on the desktop the map
// is a stop of the keys too (its arrows move it and Return clicks its
// centre), and a click or a Return that did nothing would leave a person on a
// control that answers nothing. Where no address is found the person is told
// so and the place chosen before stays.
void ZidizadeAddressPresenter::mapViewDidTapAt(platform::MapView&, platform::Coordinate point) {
    auto weak = weakSelf();
    const auto click = ++latestClick_;
    GeocoderAddressSearcher::placemarkAt(
        point.latitude, point.longitude, [weak, click](std::optional<rizirara::MapPlacemark> placemark) {
            auto presenter = weak.lock();
            if (!presenter || click != presenter->latestClick_) return;
            if (!placemark) {
                presenter->showMessageAlert(getLocalizedString("ReportIssue.NoAddressHere.Message"), false);
                return;
            }
            presenter->dropPinZoomIn(*placemark, presenter->locationServices_->formatAddress(*placemark));
        });
}

void ZidizadeAddressPresenter::pinClicked() {
    // The callout is the pin's: it sends the pin's place, also when the
    // current location was asked for after the pin was dropped.
    if (pinAddress_) addressLine_ = pinAddress_;
    displayAddress();
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->popViewController(true);
}

void ZidizadeAddressPresenter::releaseSearchController() {
    if (resultSearchController_) {
        if (auto results = std::dynamic_pointer_cast<LocationSearchTable>(
                resultSearchController_->searchResultsController())) {
            results->setHandleMapSearchDelegate(nullptr);
        }
    }
    resultSearchController_.reset();
}

void ZidizadeAddressPresenter::reportAnalytics() {
    trackPage(addressSubsection(), std::string(AddressAnalytics::SupportConstants::PAGE_NAME_REPORT_ISSUE_LOCATION));
}

void ZidizadeAddressPresenter::reportErrorAnalytics(const std::string& pageName,
                                                    const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(addressSubsection(), pageName, {}, errorEntity);
}

} // namespace veltro
