#pragma once

#include <optional>
#include <string>

#include "Platform/UI/Color.hpp"

namespace platform {
class ImageView;
}

namespace veltro {

// What screens do with content images in an image view.
class ImageViewExtensions {
public:
    // Shows the placeholder at once and the picture once it has loaded through
    // the application's loader; on a failed load the error image when one is
    // named, else the placeholder stays.
    static void downloadImage(platform::ImageView& view, const std::string& url, const std::string& placeHolder,
                              const std::optional<std::string>& errorImage = std::nullopt);
    // Tints the picture shown (the dashboard's family-line icon); a view
    // without a picture stays as it is, tint colour included. The picture is
    // not redrawn as a template: the desktop's image views have no template
    // rendering and draw a picture in its own colours, so only the view's tint
    // colour is set, for a renderer that reads it.
    static void changeImageColorTo(platform::ImageView& view, platform::Color color);
};

} // namespace veltro
