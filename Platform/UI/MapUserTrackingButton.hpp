#pragma once

#include "Platform/UI/Button.hpp"

#include <memory>

namespace platform {

class MapView;

// The map's button that follows the user's location: a tap switches its map
// between following and not; it shows the map's mode (selected while following).
class MapUserTrackingButton : public Button {
public:
    explicit MapUserTrackingButton(const std::shared_ptr<MapView>& mapView = nullptr);

    std::shared_ptr<MapView> mapView() const { return map_.lock(); }
    void setMapView(const std::shared_ptr<MapView>& mapView) { map_ = mapView; }
    // The tap (touchUpInside actions run after the switch).
    void toggleTracking();

    std::string spokenText() const override;

protected:
    double contentHeight(double) const override { return 44.0; }

private:
    std::weak_ptr<MapView> map_;
};

} // namespace platform
