/*
 * Shows a named image in a view, choosing between an application image and a remote one by the
 * form of the name. The base link is shared by the whole process and read at each show, so it must
 * be set before a relative path is shown.
 */
#include "VeltroUICommon/Style/ImageNames.hpp"

#include "Platform/UI/ImageView.hpp"

namespace veltroui {

namespace {
std::string& contentBase() {
    static std::string base;
    return base;
}
} // namespace

void ImageNames::setContentBase(std::string base) { contentBase() = std::move(base); }

void ImageNames::show(platform::ImageView& view, const std::optional<std::string>& name) {
    if (!name || name->empty()) {
        view.setImage(std::nullopt);
        view.setHidden(true);
        return;
    }
    view.setHidden(false);
    if (!isRemote(*name)) {
        view.setImageNamed(*name);
        return;
    }
    const bool absolute = name->rfind("https://", 0) == 0;
    // The two are joined as they stand, with no slash added between them.
    std::string url = absolute ? *name : contentBase() + *name;
    view.setRemoteImage(url, platform::Image::named(kPlaceholder), platform::Image::named(kPlaceholder));
}

} // namespace veltroui
