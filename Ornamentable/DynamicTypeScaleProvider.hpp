#pragma once

#include <string_view>

namespace ornamentable {

class DynamicTypeScaleProvider {
public:
    virtual ~DynamicTypeScaleProvider() = default;

    // `category` is the raw value of a platform::ContentSizeCategory.
    virtual double scalingFactor(std::string_view category) const = 0;
};

} // namespace ornamentable
