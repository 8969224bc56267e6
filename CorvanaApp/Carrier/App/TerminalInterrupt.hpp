#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Timer;
class Window;
} // namespace platform

namespace veltro {

// Ctrl-C (SIGINT) in the text mode. The signal only marks that it came; a
// main-queue timer then asks the window whether what it shows may go now, as
// the window's own close does (Window::refusesToClose): while a payment is
// under way the program says so and goes on, otherwise it says it ends and
// calls `end`. A SIGINT the program was started to ignore stays ignored.
// One at a time; main thread only.
class TerminalInterrupt : public std::enable_shared_from_this<TerminalInterrupt> {
public:
    using Say = std::function<void(const std::string& line)>;

    static constexpr double kPollSeconds = 0.1;

    // Starts listening for Ctrl-C until the answer is let go.
    static std::shared_ptr<TerminalInterrupt> watch(std::shared_ptr<platform::Window> window, Say say,
                                                    std::function<void()> end);
    TerminalInterrupt(std::shared_ptr<platform::Window> window, Say say, std::function<void()> end);
    ~TerminalInterrupt();
    TerminalInterrupt(const TerminalInterrupt&) = delete;
    TerminalInterrupt& operator=(const TerminalInterrupt&) = delete;

    // Answers a Ctrl-C that came since the last look (the timer does this by itself).
    void check();
    // Whether a Ctrl-C ended the program.
    bool ended() const { return ended_; }

private:
    std::shared_ptr<platform::Window> window_;
    Say say_;
    std::function<void()> end_;
    std::shared_ptr<platform::Timer> timer_;
    unsigned long heard_ = 0;
    bool installed_ = false;
    bool ended_ = false;
};

} // namespace veltro
