/*
 * Shows a local image at once, or a placeholder until the shared loader answers. Both setters
 * raise a generation counter, and an answer is used only if the counter still has the value its
 * request captured.
 */
#include "Platform/UI/ImageView.hpp"

#include "Platform/UI/RemoteImageLoader.hpp"

namespace platform {

void ImageView::setImage(std::optional<Image> image) {
    // Makes any answer still on its way stale, so it cannot replace this image.
    ++loadGeneration_;
    remoteURL_.clear();
    remoteState_ = RemoteState::none;
    image_ = std::move(image);
    setNeedsDisplay();
}

void ImageView::setContentMode(ContentMode mode) {
    if (contentMode_ == mode) return;
    contentMode_ = mode;
    setNeedsDisplay();
}

void ImageView::setRemoteImage(const std::string& url, std::optional<Image> placeholder,
                               std::optional<Image> errorImage) {
    const auto generation = ++loadGeneration_;
    remoteURL_ = url;
    image_ = placeholder;
    auto loader = RemoteImageLoader::shared();
    // An empty address fails at once, without asking the loader; the error image falls back to the
    // placeholder.
    if (url.empty()) {
        remoteState_ = RemoteState::failed;
        image_ = errorImage ? errorImage : placeholder;
        setNeedsDisplay();
        return;
    }
    remoteState_ = RemoteState::loading;
    setNeedsDisplay();
    // Without a loader the view stays in the loading state with its placeholder.
    if (!loader) {
        return;
    }
    // A weak reference, so a pending load does not keep the view alive.
    std::weak_ptr<View> weak = weak_from_this();
    loader->load(url, [weak, generation, url, placeholder, errorImage](auto bytes) {
        auto view = std::static_pointer_cast<ImageView>(weak.lock());
        // If load 1 answers after load 2 began, its captured 1 differs from the counter's 2 and it
        // is dropped.
        if (!view || view->loadGeneration_ != generation) {
            return;  // the view went away or shows something else now
        }
        if (bytes && !bytes->empty()) {
            view->remoteState_ = RemoteState::loaded;
            view->image_ = Image::fromData(std::move(*bytes), url);
        } else {
            view->remoteState_ = RemoteState::failed;
            view->image_ = errorImage ? errorImage : placeholder;
        }
        view->setNeedsDisplay();
    });
}

std::string ImageView::spokenText() const { return View::spokenText(); }

double ImageView::contentHeight(double) const { return image_ ? 24.0 : 0.0; }

} // namespace platform
