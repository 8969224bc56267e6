#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Timer;
class ViewController;
class Window;
} // namespace platform

namespace veltro {

// Follows what a person sees in a window, step by step: each time the screen
// on top changes (the root's child, a pushed or presented screen, the selected
// tab) it reports the new screen. The program prints these steps; tests read
// them. Main thread only; it looks at the window on a main-queue timer.
class ScreenSteps : public std::enable_shared_from_this<ScreenSteps> {
public:
    using Step = std::function<void(const std::shared_ptr<platform::ViewController>& screen)>;

    static constexpr double kPollSeconds = 0.05;

    explicit ScreenSteps(std::shared_ptr<platform::Window> window);
    ~ScreenSteps();

    // Starts following; the screen shown now is the first step.
    void start(Step step);
    void stop();
    // Looks at the window now (the timer does this by itself).
    void check();

    // The screen on top now: the last presented screen, else the root's shown
    // child (the top of its navigation stack, the selected tab's top screen).
    std::shared_ptr<platform::ViewController> screenOnTop() const;
    // A short name of a screen: its class name without namespace, and its title when it has one.
    static std::string nameOf(const std::shared_ptr<platform::ViewController>& screen);
    // Seconds since the last step (on the main queue's clock).
    double secondsSinceLastStep() const;
    int steps() const { return steps_; }

private:
    std::shared_ptr<platform::Window> window_;
    std::weak_ptr<platform::ViewController> last_;
    std::shared_ptr<platform::Timer> timer_;
    Step step_;
    double lastStepAt_ = 0;
    int steps_ = 0;
};

} // namespace veltro
