/*
 * Polls a window on a repeating timer and reports each change of its top screen to a callback.
 * Starting stores the callback, arms the timer and takes a first look; a look walks from the root
 * controller down to the innermost shown one and compares it with the screen reported last. The
 * timer holds the object weakly, so its ticks reach only an instance owned by a shared_ptr.
 */
#include "CorvanaApp/Carrier/App/ScreenSteps.hpp"


#include <typeinfo>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TypeName.hpp"
#include "Platform/UI/Window.hpp"

namespace veltro {

ScreenSteps::ScreenSteps(std::shared_ptr<platform::Window> window) : window_(std::move(window)) {}

ScreenSteps::~ScreenSteps() { stop(); }

void ScreenSteps::start(Step step) {
    step_ = std::move(step);
    lastStepAt_ = platform::Clock::current()->monotonicSeconds();
    std::weak_ptr<ScreenSteps> weakSelf = weak_from_this();
    timer_ = platform::Timer::scheduled(kPollSeconds, true, [weakSelf](platform::Timer&) {
        if (auto self = weakSelf.lock()) self->check();
    });
    check();
}

void ScreenSteps::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

std::shared_ptr<platform::ViewController> ScreenSteps::screenOnTop() const {
    auto top = window_ ? window_->rootViewController() : nullptr;
    while (top) {
        // A presented screen is tried first because it covers the container beneath it. The
        // comparison with top stops the loop from circling on a controller that returns itself.
        if (auto presented = top->topPresentedViewController(); presented && presented != top) {
            top = presented;
        } else if (auto stack = std::dynamic_pointer_cast<platform::NavigationController>(top);
                   stack && stack->topViewController()) {
            top = stack->topViewController();
        } else if (auto tabs = std::dynamic_pointer_cast<platform::TabBarController>(top);
                   tabs && tabs->selectedViewController()) {
            top = tabs->selectedViewController();
        } else if (auto root = std::dynamic_pointer_cast<RootViewController>(top); root && root->currentViewController()) {
            top = root->currentViewController();
        } else {
            break;
        }
    }
    return top;
}

void ScreenSteps::check() {
    auto screen = screenOnTop();
    // No screen at all leaves last_ as it was, so the same living screen coming back afterwards is
    // not a new step.
    if (!screen || screen == last_.lock()) return;
    last_ = screen;
    lastStepAt_ = platform::Clock::current()->monotonicSeconds();
    ++steps_;
    // Called last, so a callback that calls check() again finds the screen already recorded.
    if (step_) step_(screen);
}

double ScreenSteps::secondsSinceLastStep() const {
    return platform::Clock::current()->monotonicSeconds() - lastStepAt_;
}

std::string ScreenSteps::nameOf(const std::shared_ptr<platform::ViewController>& screen) {
    if (!screen) return "(none)";
    // typeid needs the object itself to give its runtime class; applied to the shared_ptr it would
    // name the pointer type.
    const auto& controller = *screen;
    std::string name = platform::TypeName::unqualified(typeid(controller));
    if (!screen->title().empty()) name += " \"" + screen->title() + "\"";
    return name;
}

} // namespace veltro
