#pragma once

#include "Platform/UI/Image.hpp"

namespace veltro {

// The brand image at the left of the landing screens' navigation bars.
class NavbarBrandImageProvider {
public:
    NavbarBrandImageProvider() = default;
    platform::Image getImage() const;
};

} // namespace veltro
