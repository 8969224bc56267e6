#include "VeltroUICommon/Base/StatusController.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <utility>

namespace veltroui {

namespace {
void later(StatusController::Completion completion) {
    if (completion) platform::DispatchQueue::main()->async(std::move(completion));
}
} // namespace

StatusController::StatusController() = default;

StatusController::~StatusController() {
    if (timer_) timer_->invalidate();
    if (overlay_) overlay_->removeFromSuperview();
}

bool StatusController::isShown() const { return overlay_ && overlay_->superview(); }

void StatusController::place(const std::shared_ptr<platform::ViewController>& controller) {
    if (!overlay_) {
        auto stack = std::make_shared<platform::StackView>();
        stack->setAxis(platform::StackView::Axis::vertical);
        stack->setAlignment(platform::StackView::Alignment::center);
        // A card of its own over the screen, which a blocking one dims (the window's renderer does).
        stack->setSpacing(8.0);
        stack->setLayoutMargins({20.0, 24.0, 20.0, 24.0});
        stack->setBackgroundColor(Colors::appWhiteColor());
        stack->setCornerRadius(12.0);
        auto spinner = std::make_shared<platform::ActivityIndicatorView>();
        spinner->startAnimating();
        stack->addArrangedSubview(spinner);
        stack->addArrangedSubview(std::make_shared<platform::ImageView>());
        stack->addArrangedSubview(std::make_shared<platform::Label>());
        stack->setIsAccessibilityElement(true);
        stack->setAccessibilityIdentifier("statusController");
        overlay_ = stack;
    }
    std::shared_ptr<platform::View> host;
    if (auto window = controller->window()) {
        host = window;
    } else {
        host = controller->view();
    }
    host->addSubview(overlay_);  // on top, also when already there
}

void StatusController::update(const std::string& message, bool blockUI, const std::optional<std::string>& icon) {
    message_ = message;
    blocking_ = blockUI;
    icon_ = icon;
    overlay_->setBlocksInteractionBelow(blockUI);
    const auto& parts = overlay_->subviews();
    auto spinner = std::static_pointer_cast<platform::ActivityIndicatorView>(parts[0]);
    auto image = std::static_pointer_cast<platform::ImageView>(parts[1]);
    auto label = std::static_pointer_cast<platform::Label>(parts[2]);
    if (icon) {
        spinner->stopAnimating();
        image->setImageNamed(*icon);
        image->setHidden(false);
    } else {
        spinner->startAnimating();
        image->setImage(std::nullopt);
        image->setHidden(true);
    }
    label->setText(message);
    const std::string loading = veltro::getLocalizedString("Accessibility.Loading.Lbl", "LocalizableAccessibility");
    overlay_->setAccessibilityLabel(icon ? message : (message.empty() ? loading : loading + ", " + message));
}

void StatusController::showStatusController(const std::shared_ptr<platform::ViewController>& controller,
                                            const std::string& message, bool blockUI, Completion completion) {
    if (!controller) {
        later(std::move(completion));
        return;
    }
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    transient_ = false;
    place(controller);
    update(message, blockUI, std::nullopt);
    later(std::move(completion));
}

void StatusController::showTransientStatus(const std::shared_ptr<platform::ViewController>& controller,
                                           const std::string& message, const std::optional<std::string>& icon,
                                           bool blockUI, double displayTime, Completion completion,
                                           Completion dismissed) {
    if (!controller) {
        later(std::move(completion));
        return;
    }
    if (timer_) timer_->invalidate();
    place(controller);
    update(message, blockUI, icon);
    transient_ = true;
    transientCompletion_ = std::move(completion);
    transientDismissed_ = std::move(dismissed);
    std::weak_ptr<StatusController> weak = weak_from_this();
    timer_ = platform::Timer::scheduled(displayTime, false, [weak](platform::Timer&) {
        if (auto self = weak.lock()) self->dismiss();
    });
}

void StatusController::dismiss(Completion completion) {
    auto keep = weak_from_this().lock();
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    if (overlay_) overlay_->removeFromSuperview();
    transient_ = false;
    auto transientDone = std::exchange(transientCompletion_, nullptr);
    auto transientDismissed = std::exchange(transientDismissed_, nullptr);
    if (transientDone) transientDone();
    if (transientDismissed) transientDismissed();
    if (completion) completion();
}

} // namespace veltroui
