#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ListRowCellImages.hpp"

#include "Platform/UI/ImageView.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"

namespace veltro {

void ListRowCellImages::show(platform::ImageView& view, const std::optional<std::string>& imageName) {
    if (!imageName) return;
    if (imageName->find('.') == std::string::npos) {
        view.setImageNamed(*imageName);
        return;
    }
    view.setRemoteImage(AemEndPoint::image(*imageName).endpointString(),
                        platform::Image::named(std::string(DEFAULT_PLACEHOLDER_SMALL_IMAGE)));
}

} // namespace veltro
