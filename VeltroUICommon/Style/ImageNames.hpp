#pragma once

#include <optional>
#include <string>

namespace platform {
class ImageView;
}

namespace veltroui {

// Row image names: a name with a "." is the path of a picture on the content
// server (loaded with a placeholder); a name without one is an application image.
class ImageNames {
public:
    static constexpr const char* kPlaceholder = "ic_image_placeholder";

    static bool isRemote(const std::string& name) { return name.find('.') != std::string::npos; }
    // Sets the image (or hides the view when there is no name). Remote paths
    // are resolved against the content server's base link given by setContentBase.
    static void show(platform::ImageView& view, const std::optional<std::string>& name);
    static void setContentBase(std::string base);
};

} // namespace veltroui
