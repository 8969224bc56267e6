/*
 * Looks a picture up on disk and hands back only its name: "pin" matches Images/pin.svg or
 * Images/pin.png.
 */
#include "Platform/UI/Image.hpp"

#include <filesystem>
#include <system_error>

#include "Platform/System/AppContainer.hpp"

namespace platform {

std::optional<Image> Image::namedIfPresent(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const auto images = AppContainer::resourcesDirectory() / "Images";
    // With an error code, a failed lookup counts as no file instead of throwing.
    std::error_code ignored;
    for (const char* kind : {".svg", ".png"}) {
        if (std::filesystem::is_regular_file(images / (name + kind), ignored)) return named(name);
    }
    return std::nullopt;
}

} // namespace platform
