#pragma once

#include "Platform/Location/CoordinateRegion.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// Something placed on a map at a coordinate: a pin, the user's location.
// `identifier` names it for drivers and tests ("pick the pin 2101").
class MapAnnotation : public std::enable_shared_from_this<MapAnnotation> {
public:
    virtual ~MapAnnotation() = default;

    virtual Coordinate coordinate() const = 0;
    virtual std::optional<std::string> title() const { return std::nullopt; }
    virtual std::optional<std::string> subtitle() const { return std::nullopt; }
    virtual std::string identifier() const { return {}; }
};

// A pin at a settable coordinate, with a title, subtitle and identifier.
class PointAnnotation : public MapAnnotation {
public:
    PointAnnotation() = default;
    PointAnnotation(Coordinate coordinate, std::optional<std::string> title, std::string identifier = {});

    Coordinate coordinate() const override { return coordinate_; }
    void setCoordinate(Coordinate coordinate) { coordinate_ = coordinate; }
    std::optional<std::string> title() const override { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    std::optional<std::string> subtitle() const override { return subtitle_; }
    void setSubtitle(std::optional<std::string> subtitle) { subtitle_ = std::move(subtitle); }
    std::string identifier() const override { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

private:
    Coordinate coordinate_;
    std::optional<std::string> title_;
    std::optional<std::string> subtitle_;
    std::string identifier_;
};

// The map's own annotation for the device's position (the blue dot); the map
// makes it and keeps it while it shows the user's location.
class UserLocationAnnotation final : public MapAnnotation {
public:
    static constexpr const char* kIdentifier = "user-location";

    Coordinate coordinate() const override { return coordinate_.value_or(Coordinate{}); }
    // Nothing until the map has a fix.
    std::optional<Coordinate> location() const { return coordinate_; }
    std::optional<std::string> title() const override { return std::string("My Location"); }
    std::string identifier() const override { return kIdentifier; }

private:
    friend class MapView;
    std::optional<Coordinate> coordinate_;
};

} // namespace platform
