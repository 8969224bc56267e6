#pragma once

#include "Platform/Location/CoordinateRegion.hpp"

#include <memory>

namespace platform {

class MapAnnotation;
class MapAnnotationView;
class MapView;
class UserLocationAnnotation;

// Told of a map's selections, region changes, taps and user location; asked
// for the view of an annotation.
class MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;
    // The view that draws the annotation; nothing: the map's registered or default view.
    virtual std::shared_ptr<MapAnnotationView> mapViewViewFor(MapView&, const std::shared_ptr<MapAnnotation>&) {
        return nullptr;
    }
    virtual void mapViewDidSelect(MapView&, const std::shared_ptr<MapAnnotationView>&) {}
    virtual void mapViewDidDeselect(MapView&, const std::shared_ptr<MapAnnotationView>&) {}
    virtual void mapViewRegionWillChange(MapView&, bool animated) {}
    // After every change of the region in sight (code or a person moving the map).
    virtual void mapViewRegionDidChange(MapView&, bool animated) {}
    virtual void mapViewDidUpdateUserLocation(MapView&, const UserLocationAnnotation&) {}
    // A tap on the map away from every pin, at that place on the earth.
    virtual void mapViewDidTapAt(MapView&, Coordinate) {}
};

} // namespace platform
