#pragma once

#include "Platform/Location/CoordinateRegion.hpp"
#include "Platform/UI/MapAnnotation.hpp"
#include "Platform/UI/MapAnnotationView.hpp"
#include "Platform/UI/MapViewDelegate.hpp"
#include "Platform/UI/View.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform {

class LocationProvider;

// A map without tiles: the region in sight, the annotations placed on it,
// which one is selected, and the user's location. The delegate hears of
// selections and of every change of region; it is asked for the view of each
// annotation. A person picks a pin or moves the map through UIDriver (the
// window's clicks and drags take the same road).
class MapView : public View {
public:
    static constexpr const char* kDefaultAnnotationViewReuseIdentifier = "MapViewDefaultAnnotationViewReuseIdentifier";
    using AnnotationViewFactory =
        std::function<std::shared_ptr<MapAnnotationView>(std::shared_ptr<MapAnnotation>, const std::string& reuseIdentifier)>;
    enum class UserTrackingMode { none, follow, followWithHeading };

    explicit MapView(Rect frame = {});
    ~MapView() override;

    std::shared_ptr<MapViewDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<MapViewDelegate>& delegate) { delegate_ = delegate; }

    // --- Region ----------------------------------------------------------
    CoordinateRegion region() const { return region_; }
    // Tells the delegate (will change, did change), also when the region
    // stays the same. An invalid centre or a negative span is refused (false).
    bool setRegion(CoordinateRegion region, bool animated = false);
    Coordinate centerCoordinate() const { return region_.center; }
    bool setCenterCoordinate(Coordinate center, bool animated = false);
    // Where a coordinate falls in the view's bounds, and back.
    Point pointFor(Coordinate coordinate) const;
    Coordinate coordinateFor(Point point) const;

    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isZoomEnabled() const { return zoomEnabled_; }
    void setZoomEnabled(bool enabled) { zoomEnabled_ = enabled; }

    // --- Annotations -------------------------------------------------------
    // In the order added; the user-location annotation comes last while it is
    // shown and has a fix.
    std::vector<std::shared_ptr<MapAnnotation>> annotations() const;
    void addAnnotation(const std::shared_ptr<MapAnnotation>& annotation);
    void addAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    // Removing the user-location annotation does nothing (the map owns it).
    void removeAnnotation(const std::shared_ptr<MapAnnotation>& annotation);
    void removeAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    // The first annotation with that identifier, if any.
    std::shared_ptr<MapAnnotation> annotationWithIdentifier(const std::string& identifier) const;

    // The view drawing the annotation (made on first need); nothing for an
    // annotation not on the map.
    std::shared_ptr<MapAnnotationView> viewFor(const std::shared_ptr<MapAnnotation>& annotation);
    void registerAnnotationView(const std::string& reuseIdentifier, AnnotationViewFactory factory);
    // A view of a removed annotation kept for reuse, else a new one of the
    // registered kind; nothing when neither exists.
    std::shared_ptr<MapAnnotationView> dequeueReusableAnnotationView(const std::string& reuseIdentifier);

    // --- Selection ---------------------------------------------------------
    std::vector<std::shared_ptr<MapAnnotation>> selectedAnnotations() const;
    // Selects one annotation on the map (deselecting the one before) and
    // tells the delegate; false for an annotation not on the map.
    bool selectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool animated = false);
    bool deselectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool animated = false);
    // The selected pin's callout accessory (its view's rightCalloutAccessoryView
    // when it can show a callout): a subview of the map while the pin is
    // selected, so a person (and a driver) can tap it.
    std::shared_ptr<View> calloutAccessory() const;

    // --- User location -------------------------------------------------------
    bool showsUserLocation() const { return showsUserLocation_; }
    // While on, the map follows the process's location service (when the
    // application may locate) and tells the delegate of each fix.
    void setShowsUserLocation(bool shows);
    std::shared_ptr<UserLocationAnnotation> userLocation() const { return userLocation_; }
    bool isUserLocationVisible() const;
    UserTrackingMode userTrackingMode() const { return trackingMode_; }
    // Following centres the map on each fix.
    void setUserTrackingMode(UserTrackingMode mode, bool animated = false);
    // The map's heading in degrees from north (the desktop map never turns).
    double heading() const { return heading_; }
    void setHeading(double degrees);

    // --- Change tracking ---------------------------------------------------
    // Bumped by every change of the pins, their selection or the user location.
    std::uint64_t annotationRevision() const { return annotationRevision_; }

    std::string spokenText() const override;

protected:
    double contentHeight(double width) const override { return 300.0; }

private:
    void annotationsChanged();
    void showCallout(const std::shared_ptr<MapAnnotationView>& view);
    void hideCallout();
    void userLocationArrived(Coordinate coordinate);
    void startFollowingLocation();
    void stopFollowingLocation();

    std::weak_ptr<MapViewDelegate> delegate_;
    CoordinateRegion region_{{0.0, 0.0}, {180.0, 360.0}};
    bool scrollEnabled_ = true;
    bool zoomEnabled_ = true;
    // Forgets the annotation's view (kept for reuse) and its selection.
    void letGo(const std::shared_ptr<MapAnnotation>& annotation);

    std::vector<std::shared_ptr<MapAnnotation>> annotations_;
    std::unordered_set<const MapAnnotation*> onMap_;  // annotations_, to look one up
    std::map<const MapAnnotation*, std::shared_ptr<MapAnnotationView>> views_;
    std::map<std::string, AnnotationViewFactory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<MapAnnotationView>>> reusable_;
    std::shared_ptr<MapAnnotation> selected_;
    std::weak_ptr<View> callout_;
    bool showsUserLocation_ = false;
    std::shared_ptr<UserLocationAnnotation> userLocation_;
    std::optional<std::uint64_t> locationToken_;
    std::shared_ptr<LocationProvider> locationProvider_;
    UserTrackingMode trackingMode_ = UserTrackingMode::none;
    double heading_ = 0.0;
    std::uint64_t annotationRevision_ = 0;
};

} // namespace platform
