#pragma once

#include <string>

namespace veltro {

// One storage variant offered on a product page.
class SizeChoice {
public:
    virtual ~SizeChoice() = default;

    // The product id of the variant.
    virtual const std::string& id() const = 0;
    // The capacity as a decimal number ("128").
    virtual const std::string& size() const = 0;
    // The capacity's unit as the content gives it ("GB").
    virtual const std::string& unit() const = 0;
};

} // namespace veltro
