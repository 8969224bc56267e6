#pragma once

#include "Platform/UI/DocumentPreviewView.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class DocumentInteractionController;
class DocumentPreviewController;
class ViewController;

class DocumentInteractionControllerDelegate {
public:
    virtual ~DocumentInteractionControllerDelegate() = default;
    // Where the preview goes: pushed onto a navigation stack, or presented
    // over any other screen. Nothing: no preview.
    virtual std::shared_ptr<ViewController> documentInteractionControllerViewControllerForPreview(
        DocumentInteractionController& controller) = 0;
    // Just before the preview shows.
    virtual void documentInteractionControllerWillBeginPreview(DocumentInteractionController&) {}
    // After the preview has gone, on a later main-queue turn.
    virtual void documentInteractionControllerDidEndPreview(DocumentInteractionController&) {}
    // After the preview refused the document (beyond its bounds) and left by
    // itself, on a later main-queue turn; its end is not told then.
    virtual void documentInteractionControllerDidRefusePreview(DocumentInteractionController&,
                                                              DocumentPreviewView::Refusal) {}
};

// Previews a file on the device. The owner keeps the controller for as long
// as the preview shows; the preview holds it only weakly.
class DocumentInteractionController : public std::enable_shared_from_this<DocumentInteractionController> {
public:
    static std::shared_ptr<DocumentInteractionController> make(std::filesystem::path url);
    explicit DocumentInteractionController(std::filesystem::path url);

    const std::filesystem::path& url() const { return url_; }
    // The document's name, shown as the preview's title.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::shared_ptr<DocumentInteractionControllerDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<DocumentInteractionControllerDelegate>& delegate) { delegate_ = delegate; }

    // Shows the preview where the delegate says; false (nothing shown) without
    // a delegate, a place, or a file at the URL, and for a file larger than a
    // preview shows.
    bool presentPreview(bool animated);
    // The preview on screen, until it ends.
    std::shared_ptr<DocumentPreviewController> preview() const { return preview_.lock(); }

private:
    std::filesystem::path url_;
    std::string name_;
    std::weak_ptr<DocumentInteractionControllerDelegate> delegate_;
    std::weak_ptr<DocumentPreviewController> preview_;
};

} // namespace platform
