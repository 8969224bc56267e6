#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"

#include "Platform/UI/ImageView.hpp"

namespace veltro {

void ImageViewExtensions::downloadImage(platform::ImageView& view, const std::string& url,
                                        const std::string& placeHolder, const std::optional<std::string>& errorImage) {
    // A name that no image of the resources has is kept as it is: the view
    // then draws nothing for it, and nothing is reported.
    std::optional<platform::Image> placeholder;
    if (!placeHolder.empty()) {
        placeholder = platform::Image::named(placeHolder);
    }
    std::optional<platform::Image> error;
    if (errorImage && !errorImage->empty()) {
        error = platform::Image::named(*errorImage);
    }
    view.setRemoteImage(url, placeholder, error);
}

void ImageViewExtensions::changeImageColorTo(platform::ImageView& view, platform::Color color) {
    if (!view.image()) {
        return;
    }
    view.setTintColor(color);
}

} // namespace veltro
