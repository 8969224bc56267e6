#pragma once

#include <cstddef>

namespace ornamentable {

// A control that can rescale its font.
class DynamicFontSize {
public:
    virtual ~DynamicFontSize() = default;

    // Applies the style's font at its default size times `factor`.
    virtual void resize(double factor) = 0;
    // The identity hash of the object.
    virtual std::size_t hash() const = 0;
};

} // namespace ornamentable
