#pragma once

#include <functional>
#include <memory>
#include <string>

namespace veltro {

// The launch steps that exist so far, in launch order: framework set-up for the
// build kind, the environment list, the end of any earlier sign-in, the remote
// configuration, the device session with its account data, then the
// dashboard's cards (one line per card). Each step reports one line; tokens
// and keys are never printed.
class LaunchDriver : public std::enable_shared_from_this<LaunchDriver> {
public:
    using Print = std::function<void(const std::string& line)>;
    using Done = std::function<void(bool succeeded)>;

    explicit LaunchDriver(Print print);

    // Runs the steps on the main queue; `done` is called once, on the main queue.
    void start(Done done);

private:
    void setUpFramework();
    bool reportEnvironment();
    void loadConfiguration();
    void signInDevice();
    void loadCards();
    void finish(bool succeeded);

    Print print_;
    Done done_;
};

} // namespace veltro
