#pragma once

#include "Platform/UI/MapAnnotation.hpp"

#include <memory>
#include <string>

namespace veltro {

// A store's pin on the locator's map: a store or the favourite store; its
// identifier is the store's id, its title the store's name.
//
// Made whole by its constructor and its type fixed, not an empty pin set
// field by field through a factory with a kind (and a raw-value
// conversion) that can change: the locator rebuilds every pin on each list
// and never changes one, so a pin is never seen half set, and nothing
// reads a kind from a number. Final: the map's marker for a store is
// chosen by this class alone.
class StoreAnnotation final : public platform::PointAnnotation {
public:
    enum class StoreType { store, favorite };
    StoreAnnotation(StoreType type, platform::Coordinate coordinate, std::string title, std::string id)
        : platform::PointAnnotation(coordinate, std::move(title), std::move(id)), type(type) {}

    const StoreType type;
};

} // namespace veltro
