#pragma once

#include "Platform/UI/Color.hpp"

#include <string>

namespace veltro {

// One colour in which a device is offered.
class ColorChoice {
public:
    virtual ~ColorChoice() = default;

    // Reported when the colour is chosen (on a product page: the item id in that colour).
    virtual const std::string& id() const = 0;
    // The swatch's fill.
    virtual platform::Color color() const = 0;
    // The display name, reported and read aloud.
    virtual const std::string& name() const = 0;
};

} // namespace veltro
