/*
 * Shows or hides the button from the map's heading and the visibility setting, and turns the map
 * back to heading zero on a tap. The map is held weakly, so a button that outlives it does nothing
 * on a tap.
 */
#include "Platform/UI/MapCompassButton.hpp"

#include "Platform/UI/MapView.hpp"

namespace platform {

MapCompassButton::MapCompassButton(const std::shared_ptr<MapView>& mapView) : Button({0, 0, 40, 40}), map_(mapView) {
    setImage(Image::named("ic_map_compass"));
    setAccessibilityLabel("Compass");
    addAction(ControlEvent::touchUpInside, [button = this] { button->turnNorth(); });
    refreshShown();
}

void MapCompassButton::setMapView(const std::shared_ptr<MapView>& mapView) {
    map_ = mapView;
    refreshShown();
}

void MapCompassButton::setCompassVisibility(Visibility visibility) {
    assign(visibility_, visibility);
    refreshShown();
}

void MapCompassButton::refreshShown() { setHidden(!isShowingCompass()); }

bool MapCompassButton::isShowingCompass() const {
    if (visibility_ == Visibility::hidden) return false;
    if (visibility_ == Visibility::visible) return true;
    auto map = map_.lock();
    // A missing map hides an adaptive compass.
    return map && map->heading() != 0.0;
}

void MapCompassButton::turnNorth() {
    if (auto map = map_.lock()) map->setHeading(0.0);
    // Needed for a compass outside the map's subviews, which setHeading does not refresh.
    refreshShown();
}

} // namespace platform
