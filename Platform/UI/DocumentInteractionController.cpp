/*
 * Decides whether a file can be previewed, asks the delegate where to show it, and relays how the
 * preview finished. presentPreview checks the delegate, the file and its size before it asks for a
 * place, then announces the preview and pushes or presents it. The preview's end callback goes
 * through the main queue to the delegate, as either a refusal or a plain end.
 */
#include "Platform/UI/DocumentInteractionController.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/NavigationController.hpp"

#include <system_error>
#include <utility>

namespace platform {

std::shared_ptr<DocumentInteractionController> DocumentInteractionController::make(std::filesystem::path url) {
    return std::make_shared<DocumentInteractionController>(std::move(url));
}

DocumentInteractionController::DocumentInteractionController(std::filesystem::path url) : url_(std::move(url)) {}

bool DocumentInteractionController::presentPreview(bool animated) {
    auto delegate = delegate_.lock();
    if (!delegate) return false;
    std::error_code error;
    // With the error_code overload, a missing or unreachable path gives false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(url_, error)) return false;
    if (DocumentPreviewView::refusalOfFile(url_)) return false;
    auto place = delegate->documentInteractionControllerViewControllerForPreview(*this);
    if (!place) return false;

    std::weak_ptr<DocumentInteractionController> weak = weak_from_this();
    auto preview = std::make_shared<DocumentPreviewController>(
        url_, name_, [weak](std::optional<DocumentPreviewView::Refusal> refusal) {
            DispatchQueue::main()->async([weak, refusal] {
                auto self = weak.lock();
                // The delegate is looked up when the block runs, so one set after presenting is
                // the one told.
                auto told = self ? self->delegate() : nullptr;
                if (!told) return;
                if (refusal) {
                    told->documentInteractionControllerDidRefusePreview(*self, *refusal);
                } else {
                    told->documentInteractionControllerDidEndPreview(*self);
                }
            });
        });
    // Set before the delegate hears of the start, so preview() already answers inside that call.
    preview_ = preview;
    delegate->documentInteractionControllerWillBeginPreview(*this);
    if (auto stack = std::dynamic_pointer_cast<NavigationController>(place)) {
        stack->pushViewController(preview, animated);
    } else {
        place->present(NavigationController::make(preview), animated);
    }
    return true;
}

} // namespace platform
