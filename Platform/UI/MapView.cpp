/*
 * Holds the region, the pins, a single selection and the user's location, and reports changes to a
 * weakly held delegate. annotations_ keeps the pins in order while onMap_ holds their addresses
 * for lookup, so both must change together. Views are made by viewFor on first need, cached by
 * annotation address, and put aside for reuse when letGo drops a pin. Location fixes arrive from
 * the provider, hop to the main queue and end in userLocationArrived, which may recentre the
 * region. Methods using shared_from_this need a map owned by a shared_ptr.
 */
#include "Platform/UI/MapView.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Location/LocationProvider.hpp"
#include "Platform/UI/MapCompassButton.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

MapView::MapView(Rect frame) : View(frame), userLocation_(std::make_shared<UserLocationAnnotation>()) {}

// Ends the subscription with the shared provider, which would otherwise outlast the map.
MapView::~MapView() { stopFollowingLocation(); }

bool MapView::setRegion(CoordinateRegion region, bool animated) {
    // Written as !(x >= 0.0) so that a NaN span is refused too; x < 0.0 would be false for NaN and
    // let it through.
    if (!region.center.isValid() || !(region.span.latitudeDelta >= 0.0) || !(region.span.longitudeDelta >= 0.0)) {
        return false;
    }
    region.span.latitudeDelta = std::min(region.span.latitudeDelta, 180.0);
    region.span.longitudeDelta = std::min(region.span.longitudeDelta, 360.0);
    // A delegate may drop the last outside reference to the map during a callback; this one keeps
    // it alive until the return.
    auto keep = shared_from_this();
    auto delegate = delegate_.lock();
    if (delegate) delegate->mapViewRegionWillChange(*this, animated);
    assign(region_, region);
    if (delegate) delegate->mapViewRegionDidChange(*this, animated);
    return true;
}

bool MapView::setCenterCoordinate(Coordinate center, bool animated) {
    return setRegion({center, region_.span}, animated);
}

Point MapView::pointFor(Coordinate coordinate) const {
    const Rect bounds = frame();
    // A zero span is legal, so a tiny divisor stands in; the centre then still maps to the middle
    // instead of to NaN.
    const double lat = region_.span.latitudeDelta > 0 ? region_.span.latitudeDelta : 1e-9;
    const double lon = region_.span.longitudeDelta > 0 ? region_.span.longitudeDelta : 1e-9;
    // Takes the short way round the 180th meridian: with the centre at 170 and a coordinate at
    // -170, -340 + 540 = 200, less 180 gives 20 degrees east.
    double dLon = std::fmod(coordinate.longitude - region_.center.longitude + 540.0, 360.0) - 180.0;
    // Latitude grows upward but y grows downward, so the vertical offset is subtracted.
    return {bounds.width / 2.0 + dLon / lon * bounds.width,
            bounds.height / 2.0 - (coordinate.latitude - region_.center.latitude) / lat * bounds.height};
}

Coordinate MapView::coordinateFor(Point point) const {
    const Rect bounds = frame();
    // In an empty frame every point maps to the region's centre, avoiding a division by zero.
    const double x = bounds.width > 0 ? (point.x - bounds.width / 2.0) / bounds.width : 0.0;
    const double y = bounds.height > 0 ? (point.y - bounds.height / 2.0) / bounds.height : 0.0;
    Coordinate c{region_.center.latitude - y * region_.span.latitudeDelta,
                 region_.center.longitude + x * region_.span.longitudeDelta};
    c.latitude = std::clamp(c.latitude, -90.0, 90.0);
    // Longitude wraps where latitude is clamped: 190 + 540 = 730, modulo 360 is 10, less 180 gives
    // -170.
    c.longitude = std::fmod(c.longitude + 540.0, 360.0) - 180.0;
    return c;
}

std::vector<std::shared_ptr<MapAnnotation>> MapView::annotations() const {
    auto all = annotations_;
    // Added to the copy only; annotations_ and onMap_ never hold the user's own annotation.
    if (isUserLocationVisible()) all.push_back(userLocation_);
    return all;
}

void MapView::addAnnotation(const std::shared_ptr<MapAnnotation>& annotation) {
    if (!annotation || annotation == userLocation_) return;
    // The insert doubles as the duplicate test: adding a pin twice changes neither the order nor
    // the revision.
    if (!onMap_.insert(annotation.get()).second) return;
    annotations_.push_back(annotation);
    annotationsChanged();
}

void MapView::addAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    bool added = false;
    for (const auto& annotation : annotations) {
        // Inserting at once also catches repeats within the list itself; the whole batch then
        // bumps the revision a single time.
        if (!annotation || annotation == userLocation_ || !onMap_.insert(annotation.get()).second) continue;
        annotations_.push_back(annotation);
        added = true;
    }
    if (added) annotationsChanged();
}

// Leaves annotations_, onMap_ and the revision to the caller, and does not tell the delegate of a
// lost selection. The views_ entry has to go because its key is a raw address, which a later
// annotation could be given again.
void MapView::letGo(const std::shared_ptr<MapAnnotation>& annotation) {
    if (selected_ == annotation) {
        selected_.reset();
        hideCallout();
    }
    if (auto view = views_.find(annotation.get()); view != views_.end()) {
        view->second->selected_ = false;
        // A view without a reuse identifier could not be asked for again, so it is simply dropped.
        if (!view->second->reuseIdentifier().empty()) reusable_[view->second->reuseIdentifier()].push_back(view->second);
        views_.erase(view);
    }
}

void MapView::removeAnnotation(const std::shared_ptr<MapAnnotation>& annotation) {
    if (!annotation || !onMap_.contains(annotation.get())) return;
    letGo(annotation);
    onMap_.erase(annotation.get());
    // onMap_ has vouched for the pin, so the find succeeds; erasing end() would be undefined.
    annotations_.erase(std::find(annotations_.begin(), annotations_.end(), annotation));
    annotationsChanged();
}

void MapView::removeAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    // One pass over the map's annotations, however many go.
    // The leaving ones sorted by address and searched, rather than hashed:
    // no allocation per annotation.
    std::vector<const MapAnnotation*> leaving;
    leaving.reserve(annotations.size());
    for (const auto& annotation : annotations) {
        if (annotation && onMap_.contains(annotation.get())) leaving.push_back(annotation.get());
    }
    if (leaving.empty()) return;
    // std::less<> gives a total order even for pointers to unrelated objects, and the binary
    // search below must use the same one.
    std::sort(leaving.begin(), leaving.end(), std::less<>());
    // Repeats must go before the sizes are compared: with pins A and B, a request for A twice
    // would otherwise count as two and empty the map.
    leaving.erase(std::unique(leaving.begin(), leaving.end()), leaving.end());
    std::vector<std::shared_ptr<MapAnnotation>> gone;
    if (leaving.size() == annotations_.size()) {
        // Every one goes (a new set of pins replacing the last): no sorting
        // out, and the lookup emptied at once.
        gone = std::move(annotations_);
        // A moved-from vector is valid but not promised to be empty.
        annotations_.clear();
        onMap_.clear();
        for (const auto& annotation : gone) letGo(annotation);
    } else {
        // Survivors come first in their old order: removing B from A, B, C leaves A, C and then B,
        // with kept pointing at B.
        const auto kept = std::stable_partition(annotations_.begin(), annotations_.end(), [&](const auto& annotation) {
            return !std::binary_search(leaving.begin(), leaving.end(), annotation.get(), std::less<>());
        });
        gone.assign(std::make_move_iterator(kept), std::make_move_iterator(annotations_.end()));
        annotations_.erase(kept, annotations_.end());
        for (const auto& annotation : gone) {
            letGo(annotation);
            onMap_.erase(annotation.get());
        }
    }
    annotationsChanged();
}

std::shared_ptr<MapAnnotation> MapView::annotationWithIdentifier(const std::string& identifier) const {
    for (const auto& annotation : annotations_) {
        if (annotation->identifier() == identifier) return annotation;
    }
    if (isUserLocationVisible() && userLocation_->identifier() == identifier) return userLocation_;
    return nullptr;
}

std::shared_ptr<MapAnnotationView> MapView::viewFor(const std::shared_ptr<MapAnnotation>& annotation) {
    if (!annotation) return nullptr;
    const bool onMap = annotation == userLocation_ ? isUserLocationVisible() : onMap_.contains(annotation.get());
    if (!onMap) return nullptr;
    if (auto it = views_.find(annotation.get()); it != views_.end()) return it->second;
    std::shared_ptr<MapAnnotationView> view;
    if (auto delegate = delegate_.lock()) view = delegate->mapViewViewFor(*this, annotation);
    // The registered default view serves pins only; the user's location gets the delegate's view
    // or a plain one.
    if (!view && annotation != userLocation_) {
        if (auto factory = factories_.find(kDefaultAnnotationViewReuseIdentifier); factory != factories_.end()) {
            view = factory->second(annotation, kDefaultAnnotationViewReuseIdentifier);
        }
    }
    if (!view) view = std::make_shared<MapAnnotationView>(annotation);
    // A view from the reuse pool may still carry the annotation it drew before, so it is pointed
    // at the new one.
    if (view->annotation() != annotation) view->setAnnotation(annotation);
    view->selected_ = selected_ == annotation;
    views_[annotation.get()] = view;
    return view;
}

void MapView::registerAnnotationView(const std::string& reuseIdentifier, AnnotationViewFactory factory) {
    factories_[reuseIdentifier] = std::move(factory);
}

std::shared_ptr<MapAnnotationView> MapView::dequeueReusableAnnotationView(const std::string& reuseIdentifier) {
    if (auto it = reusable_.find(reuseIdentifier); it != reusable_.end() && !it->second.empty()) {
        auto view = it->second.back();
        it->second.pop_back();
        return view;
    }
    if (auto factory = factories_.find(reuseIdentifier); factory != factories_.end()) {
        // The factory gets a null annotation because the pin is not known yet; viewFor fills it in
        // once the delegate returns the view.
        return factory->second(nullptr, reuseIdentifier);
    }
    return nullptr;
}

std::vector<std::shared_ptr<MapAnnotation>> MapView::selectedAnnotations() const {
    if (!selected_) return {};
    return {selected_};
}

bool MapView::selectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool animated) {
    const auto all = annotations();
    if (!annotation || std::find(all.begin(), all.end(), annotation) == all.end()) return false;
    auto keep = shared_from_this();
    // Selecting the same pin again succeeds without a delegate call or a new revision.
    if (selected_ == annotation) return true;
    // Goes first, so the delegate hears of the old pin's deselection before the new selection.
    if (selected_) deselectAnnotation(selected_, animated);
    // Set before viewFor, which reads it for the selected flag of a view it makes.
    selected_ = annotation;
    auto view = viewFor(annotation);
    view->selected_ = true;
    showCallout(view);
    annotationsChanged();
    if (auto delegate = delegate_.lock()) delegate->mapViewDidSelect(*this, view);
    return true;
}

bool MapView::deselectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool) {
    if (!annotation || selected_ != annotation) return false;
    auto keep = shared_from_this();
    // Fetched before the reset: selectAnnotation passes selected_ itself by reference, so
    // afterwards annotation would be null here and no view would be found.
    auto view = viewFor(annotation);
    selected_.reset();
    if (view) view->selected_ = false;
    hideCallout();
    annotationsChanged();
    if (auto delegate = delegate_.lock(); delegate && view) delegate->mapViewDidDeselect(*this, view);
    return true;
}

void MapView::setShowsUserLocation(bool shows) {
    if (showsUserLocation_ == shows) return;
    showsUserLocation_ = shows;
    if (shows) {
        startFollowingLocation();
    } else {
        stopFollowingLocation();
        // The user's annotation is no longer on the map once the flag is off, so its selection
        // ends too, without a delegate call.
        if (selected_ == userLocation_) {
            selected_.reset();
            hideCallout();
        }
    }
    annotationsChanged();
}

// The coordinate is kept when showing is switched off, so the flag must be tested as well.
bool MapView::isUserLocationVisible() const { return showsUserLocation_ && userLocation_->coordinate_.has_value(); }

void MapView::setUserTrackingMode(UserTrackingMode mode, bool animated) {
    if (trackingMode_ == mode) return;
    trackingMode_ = mode;
    setNeedsDisplay();
    if (mode != UserTrackingMode::none) {
        if (!showsUserLocation_) setShowsUserLocation(true);
        // Showing the location may just have filled in the last known fix, so the map can centre
        // now instead of waiting for the next one.
        if (auto fix = userLocation_->location()) setCenterCoordinate(*fix, animated);
    }
}

void MapView::setHeading(double degrees) {
    if (!std::isfinite(degrees)) return;
    // Brings any angle into 0 up to 360: -90 stays -90 in the inner fmod, becomes 270 and stays
    // there, while 720 gives 0.
    assign(heading_, std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0));
    for (const auto& subview : subviews()) {
        if (auto compass = std::dynamic_pointer_cast<MapCompassButton>(subview)) compass->refreshShown();
    }
}

std::string MapView::spokenText() const {
    return accessibilityLabel().empty() ? std::string("Map") : accessibilityLabel();
}

std::shared_ptr<View> MapView::calloutAccessory() const { return callout_.lock(); }

void MapView::showCallout(const std::shared_ptr<MapAnnotationView>& view) {
    // Clears the previous accessory first, so the map holds at most one, and none when the new
    // view offers none.
    hideCallout();
    if (!view || !view->canShowCallout || !view->rightCalloutAccessoryView) return;
    callout_ = view->rightCalloutAccessoryView;
    addSubview(view->rightCalloutAccessoryView);
}

void MapView::hideCallout() {
    // An accessory that has since been moved to another parent is left where it is.
    if (auto accessory = callout_.lock(); accessory && accessory->isSubviewOf(*this)) accessory->removeFromSuperview();
    callout_.reset();
}

void MapView::annotationsChanged() {
    ++annotationRevision_;
    setNeedsDisplay();
}

void MapView::userLocationArrived(Coordinate coordinate) {
    // A fix queued before showing was switched off can still arrive afterwards; it is dropped
    // here.
    if (!showsUserLocation_) return;
    auto keep = shared_from_this();
    userLocation_->coordinate_ = coordinate;
    annotationsChanged();
    if (auto delegate = delegate_.lock()) delegate->mapViewDidUpdateUserLocation(*this, *userLocation_);
    // The mode is read after the delegate call, so a delegate that ends tracking there also
    // prevents this recentring.
    if (trackingMode_ != UserTrackingMode::none) setCenterCoordinate(coordinate, true);
}

void MapView::startFollowingLocation() {
    locationProvider_ = LocationProvider::shared();
    // Without permission no token is stored, so a later stop has nothing to cancel.
    if (!locationProvider_->locationServicesEnabled() || !isAuthorized(locationProvider_->authorizationStatus())) {
        return;
    }
    std::weak_ptr<View> weak = weak_from_this();
    auto deliver = [weak](const std::vector<Location>& fixes) {
        if (fixes.empty()) return;
        // Only the last fix of a batch is delivered.
        const Location fix = fixes.back();
        // The weak pointer is locked on the main queue, so a map destroyed while the fix was
        // waiting is skipped and the subscription does not keep it alive.
        DispatchQueue::main()->async([weak, fix] {
            auto view = std::static_pointer_cast<MapView>(weak.lock());
            if (view) view->userLocationArrived({fix.latitude, fix.longitude});
        });
    };
    if (auto last = locationProvider_->lastLocation()) userLocation_->coordinate_ = Coordinate{last->latitude, last->longitude};
    locationToken_ = locationProvider_->startUpdates(deliver);
}

void MapView::stopFollowingLocation() {
    if (locationToken_ && locationProvider_) locationProvider_->stopUpdates(*locationToken_);
    // Clearing the token makes a second stop harmless, as when the destructor follows
    // setShowsUserLocation(false).
    locationToken_.reset();
}

} // namespace platform
