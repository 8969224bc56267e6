/*
 * Turns SIGINT into a count and answers it later from a timer, outside the signal handler. The
 * constructor saves the earlier signal action and installs its own, watch adds the timer, and the
 * destructor puts the earlier action back. The count and the saved action are shared by the whole
 * process, which is why objects must not overlap.
 */
#include "CorvanaApp/Carrier/App/TerminalInterrupt.hpp"

#include <signal.h>

#include <utility>

#include "Platform/Dispatch/Timer.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

// Ctrl-Cs that came; the handler only counts them.
volatile sig_atomic_t interruptsCame = 0;
struct sigaction interruptHandlerBefore {};

// Few calls are allowed inside a signal handler, so printing and asking the window are left to
// check().
void interruptCame(int) { interruptsCame = interruptsCame + 1; }

} // namespace

TerminalInterrupt::TerminalInterrupt(std::shared_ptr<platform::Window> window, Say say, std::function<void()> end)
    : window_(std::move(window)), say_(std::move(say)), end_(std::move(end)) {
    ::sigaction(SIGINT, nullptr, &interruptHandlerBefore);
    // installed_ stays false here, so watch makes no timer and the destructor leaves the signal
    // action alone.
    if (interruptHandlerBefore.sa_handler == SIG_IGN) return;
    // Starts at the present count, so presses counted for an earlier object are not answered
    // again.
    heard_ = static_cast<unsigned long>(interruptsCame);
    struct sigaction handler {};
    handler.sa_handler = interruptCame;
    sigemptyset(&handler.sa_mask);
    // A read of the input the signal comes in goes on.
    handler.sa_flags = SA_RESTART;
    installed_ = ::sigaction(SIGINT, &handler, nullptr) == 0;
}

std::shared_ptr<TerminalInterrupt> TerminalInterrupt::watch(std::shared_ptr<platform::Window> window, Say say,
                                                            std::function<void()> end) {
    auto interrupt = std::make_shared<TerminalInterrupt>(std::move(window), std::move(say), std::move(end));
    if (!interrupt->installed_) return interrupt;
    std::weak_ptr<TerminalInterrupt> weak = interrupt;
    interrupt->timer_ = platform::Timer::scheduled(kPollSeconds, true, [weak](platform::Timer&) {
        if (auto listening = weak.lock()) listening->check();
    });
    return interrupt;
}

TerminalInterrupt::~TerminalInterrupt() {
    if (timer_) timer_->invalidate();
    if (installed_) ::sigaction(SIGINT, &interruptHandlerBefore, nullptr);
}

void TerminalInterrupt::check() {
    const auto came = static_cast<unsigned long>(interruptsCame);
    if (came == heard_ || ended_) return;
    // Presses between two looks share one answer: a count going from 2 to 5 prints one line.
    heard_ = came;
    if (window_ && window_->refusesToClose()) {
        say_(getLocalizedString("Terminal.InterruptRefused"));
        return;
    }
    ended_ = true;
    say_(getLocalizedString("Terminal.Interrupted"));
    if (end_) end_();
}

} // namespace veltro
