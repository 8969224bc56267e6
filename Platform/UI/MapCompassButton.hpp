#pragma once

#include "Platform/UI/Button.hpp"

#include <memory>

namespace platform {

class MapView;

// The map's compass: shows the map's heading; a tap turns the map back to
// north. Adaptive (the default) shows it only while the map is turned away
// from north; the button is hidden while it shows no compass.
class MapCompassButton : public Button {
public:
    enum class Visibility { adaptive, visible, hidden };

    explicit MapCompassButton(const std::shared_ptr<MapView>& mapView = nullptr);

    std::shared_ptr<MapView> mapView() const { return map_.lock(); }
    void setMapView(const std::shared_ptr<MapView>& mapView);
    Visibility compassVisibility() const { return visibility_; }
    void setCompassVisibility(Visibility visibility);
    // Whether the compass shows now, by its visibility and the map's heading.
    bool isShowingCompass() const;
    void turnNorth();
    // Hides the button while it shows no compass; the map calls it when it
    // turns (for the compasses among its subviews).
    void refreshShown();

protected:
    double contentHeight(double) const override { return 40.0; }

private:
    std::weak_ptr<MapView> map_;
    Visibility visibility_ = Visibility::adaptive;
};

} // namespace platform
