/*
 * Shows a document view and reports its end once, with the refusal if there was one. A refusal
 * from the view leads to refused(), which takes the screen off its navigation stack or dismisses
 * that stack; the end is then told from didMoveToParent or viewDidDisappear. Where there is
 * nothing to leave, refused() calls end() itself.
 */
#include "Platform/UI/DocumentPreviewController.hpp"

#include "Platform/UI/DocumentPreviewView.hpp"
#include "Platform/UI/NavigationController.hpp"

#include <utility>
#include <vector>

namespace platform {

DocumentPreviewController::DocumentPreviewController(std::filesystem::path file, std::string name,
                                                     std::function<void(std::optional<Refusal>)> onEnd)
    : file_(std::move(file)), name_(std::move(name)), onEnd_(std::move(onEnd)) {
    setTitle(name_);
}

void DocumentPreviewController::loadView() {
    auto document = std::make_shared<DocumentPreviewView>(file_, name_);
    // Weak, because this controller holds the view and the view holds the handler: a strong
    // capture would form a cycle.
    std::weak_ptr<DocumentPreviewController> weak =
        std::static_pointer_cast<DocumentPreviewController>(shared_from_this());
    document->setRefusalHandler([weak](Refusal refusal) {
        if (auto self = weak.lock()) self->refused(refusal);
    });
    setView(document);
}

void DocumentPreviewController::refused(Refusal refusal) {
    if (ended_ || refusal_) return;
    refusal_ = refusal;
    // Keeps this controller alive while the stack lets go of it.
    auto self = shared_from_this();
    auto stack = navigationController();
    if (!stack) {
        end();
        return;
    }
    if (stack->viewControllers().size() > 1) {
        if (stack->topViewController() == self) {
            stack->popViewController(false);
            return;
        }
        // Another screen is on top, so a pop would remove the wrong one. Only this screen is taken
        // out: [list, preview, detail] becomes [list, detail].
        auto rest = stack->viewControllers();
        std::erase(rest, self);
        stack->setViewControllers(std::move(rest), false);
        return;
    }
    if (auto presenting = stack->presentingViewController()) {
        presenting->dismiss(false);
        return;
    }
    end();
}

std::shared_ptr<DocumentPreviewView> DocumentPreviewController::documentView() {
    return std::dynamic_pointer_cast<DocumentPreviewView>(view());
}

void DocumentPreviewController::didMoveToParent(const std::shared_ptr<ViewController>& parent) {
    ViewController::didMoveToParent(parent);
    if (!parent) end();
}

void DocumentPreviewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // Presented in a stack of its own: that stack going away ends the preview.
    auto stack = navigationController();
    // Disappearing is not enough, since another screen may only be covering this one. The stack
    // must hold just the preview and have neither a parent nor a presenter left.
    if (stack && stack->viewControllers().size() == 1 && !stack->parent() && !stack->presentingViewController()) {
        end();
    }
}

void DocumentPreviewController::end() {
    if (ended_) return;
    // Set before the callback runs, so a call that comes back here during it returns at once.
    ended_ = true;
    if (auto onEnd = std::move(onEnd_)) onEnd(refusal_);
}

} // namespace platform
