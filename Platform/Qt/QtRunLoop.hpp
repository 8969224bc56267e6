#pragma once

#include "Platform/Dispatch/RunLoop.hpp"

#include <memory>

namespace platform {

// The main run loop inside Qt's event loop: posted work wakes Qt at once (from
// any thread), delayed work and timers fire from a precise Qt timer set to the
// next deadline; nothing polls. Make it after the QApplication and install it
// with RunLoop::setMain before anything posts to the main queue.
class QtRunLoop final : public RunLoop {
public:
    QtRunLoop();
    ~QtRunLoop() override;

    void post(Work work) override;
    void postAt(double deadline, Work work) override;
    std::uint64_t postAtCancellable(double deadline, Work work) override;
    void cancel(std::uint64_t token) override;
    // A socket notifier of Qt's loop: `ready` runs when Qt's loop finds `fd`
    // readable. Only on the loop's thread (elsewhere 0).
    std::uint64_t watchReadable(int fd, std::function<void()> ready) override;
    void unwatch(std::uint64_t token) override;
    // Runs Qt's event loop until stop(); a stop made before run() ends it at once.
    void run() override;
    void stop() override;

    // Runs due work now (what a wake does); returns how many items ran.
    std::size_t drain();
    // While held, the loop runs no work (a wake does nothing) and Qt's events
    // still come: a window drawn in the middle of the program's launch, whose
    // posted work must wait for the launch's end. release() wakes it again.
    void hold();
    void release();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace platform
