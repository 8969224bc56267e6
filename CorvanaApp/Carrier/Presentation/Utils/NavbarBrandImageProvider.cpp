#include "CorvanaApp/Carrier/Presentation/Utils/NavbarBrandImageProvider.hpp"

#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"

#include <string>

namespace veltro {

platform::Image NavbarBrandImageProvider::getImage() const { return platform::Image::named(std::string(NAV_BAR_IMAGE)); }

} // namespace veltro
