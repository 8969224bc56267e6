#pragma once

#include <functional>
#include <memory>

namespace platform {
class Window;
}

namespace veltro {

class RootViewController;
class TabViewController;

// The application's delegate: its window and the screens at the top of it.
// The program installs one at launch; until then (and in tests that leave it
// out) the application has none, and whoever asks for it gets nothing.
class AppDelegate : public std::enable_shared_from_this<AppDelegate> {
public:
    virtual ~AppDelegate() = default;
    static std::shared_ptr<AppDelegate> shared();
    static void setShared(std::shared_ptr<AppDelegate> delegate);

    std::shared_ptr<platform::Window> window() const { return window_; }
    void setWindow(std::shared_ptr<platform::Window> window) { window_ = std::move(window); }

    // The window's root screen, when it is the application's root view controller.
    std::shared_ptr<RootViewController> rootViewController() const;
    // The tab bar: the first child of the window's root screen when that is
    // one, else the root screen itself when it is one.
    std::shared_ptr<TabViewController> getTabController() const;

    // Starts the location framework with the stored location-sharing answer.
    // The launch connects the framework here; each start is counted.
    void initializeLocationSDK();
    int locationSDKStarts() const { return locationSDKStarts_; }
    // Downloads the remote configuration again and runs `success` once it has
    // arrived; a failed download is only logged and `success` does not run.
    virtual void setConfigData(std::function<void()> success);

    // Stops the location framework. The launch that starts the framework
    // connects it here; each stop is counted.
    void stopLocationSDK();
    int locationSDKStops() const { return locationSDKStops_; }

private:
    std::shared_ptr<platform::Window> window_;
    int locationSDKStarts_ = 0;
    int locationSDKStops_ = 0;
};

} // namespace veltro
