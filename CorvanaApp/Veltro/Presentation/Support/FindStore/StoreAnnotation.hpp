#pragma once

#include "Platform/UI/MapAnnotation.hpp"

#include <memory>
#include <string>

namespace veltro {

// A store's pin on the locator's map: a store or the favourite store; its
// identifier is the store's id, its title the store's name.
class StoreAnnotation final : public platform::PointAnnotation {
public:
    enum class Kind { store, favorite };
    StoreAnnotation(Kind type, platform::Coordinate coordinate, std::string title, std::string id)
        : platform::PointAnnotation(coordinate, std::move(title), std::move(id)), type(type) {}

    const Kind type;
};

} // namespace veltro
