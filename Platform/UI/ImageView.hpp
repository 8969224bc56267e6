#pragma once

#include "Platform/UI/Image.hpp"
#include "Platform/UI/View.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Shows one image: an application image by name, or a remote image that shows
// its placeholder while it loads and its error image when the load fails.
class ImageView : public View {
public:
    enum class RemoteState { none, loading, loaded, failed };
    // How the picture fills a view of a fixed width and height. `fitHeight`
    // draws it at the view's height, its width in proportion (a wider picture
    // shows its middle); `scaleAspectFit` draws it whole, as large as fits in
    // both directions, centred. A view without both sizes draws its picture
    // at its height either way.
    enum class ContentMode { fitHeight, scaleAspectFit };

    explicit ImageView(Rect frame = {}) : View(frame) {}

    const std::optional<Image>& image() const { return image_; }
    // Also forgets any remote load in progress.
    void setImage(std::optional<Image> image);
    void setImageNamed(const std::string& name) { setImage(Image::named(name)); }

    // Starts loading `url` through the shared loader. A later setImage() or
    // setRemoteImage() wins over an answer still on its way.
    void setRemoteImage(const std::string& url, std::optional<Image> placeholder = std::nullopt,
                        std::optional<Image> errorImage = std::nullopt);
    const std::string& remoteURL() const { return remoteURL_; }
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);
    RemoteState remoteState() const { return remoteState_; }

    std::string spokenText() const override;

protected:
    double contentHeight(double width) const override;

private:
    std::optional<Image> image_;
    std::string remoteURL_;
    RemoteState remoteState_ = RemoteState::none;
    ContentMode contentMode_ = ContentMode::fitHeight;
    std::uint64_t loadGeneration_ = 0;
};

} // namespace platform
