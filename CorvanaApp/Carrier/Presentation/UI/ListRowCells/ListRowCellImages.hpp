#pragma once

#include <optional>
#include <string>

namespace platform {
class ImageView;
}

namespace veltro {

// The image of a row's image name: a name without "." is an image of the
// application; a name with one is the path of a picture on the content server,
// loaded with the small placeholder showing meanwhile. No name: the view is left as it is.
class ListRowCellImages {
public:
    static void show(platform::ImageView& view, const std::optional<std::string>& imageName);
};

} // namespace veltro
