/*
 * Switches a weakly held map between tracking and not on each tap, and marks the button selected
 * to match.
 */
#include "Platform/UI/MapUserTrackingButton.hpp"

#include "Platform/UI/MapView.hpp"

namespace platform {

MapUserTrackingButton::MapUserTrackingButton(const std::shared_ptr<MapView>& mapView) : Button({0, 0, 44, 44}), map_(mapView) {
    setImage(Image::named("ic_map_tracking"));
    setAccessibilityLabel("Track your location");
    // The action lives in the button itself.
    addAction(ControlEvent::touchUpInside, [button = this] { button->toggleTracking(); });
}

void MapUserTrackingButton::toggleTracking() {
    auto map = map_.lock();
    if (!map) return;
    // followWithHeading counts as following too, so a tap in that mode goes to none.
    const bool following = map->userTrackingMode() != MapView::UserTrackingMode::none;
    map->setUserTrackingMode(following ? MapView::UserTrackingMode::none : MapView::UserTrackingMode::follow, true);
    // following was read before the switch, hence the negation.
    setSelected(!following);
}

std::string MapUserTrackingButton::spokenText() const { return accessibilityLabel(); }

} // namespace platform
