#include "Platform/UI/DocumentPreviewController.hpp"

#include "Platform/UI/DocumentPreviewView.hpp"
#include "Platform/UI/NavigationController.hpp"

#include <utility>

namespace platform {

DocumentPreviewController::DocumentPreviewController(std::filesystem::path file, std::string name,
                                                     std::function<void()> onEnd)
    : file_(std::move(file)), name_(std::move(name)), onEnd_(std::move(onEnd)) {
    setTitle(name_);
}

void DocumentPreviewController::loadView() {
    setView(std::make_shared<DocumentPreviewView>(file_, name_));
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
    if (stack && stack->viewControllers().size() == 1 && !stack->parent() && !stack->presentingViewController()) {
        end();
    }
}

void DocumentPreviewController::end() {
    if (ended_) return;
    ended_ = true;
    if (auto onEnd = std::move(onEnd_)) onEnd();
}

} // namespace platform
