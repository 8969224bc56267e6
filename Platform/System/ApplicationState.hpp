#pragma once

namespace platform {

// The application's passage between foreground and background, posted on the
// default notification centre on the main queue by the application shell.
struct ApplicationState {
    static constexpr const char* kWillEnterForegroundNotification = "ApplicationWillEnterForegroundNotification";
    static constexpr const char* kDidEnterBackgroundNotification = "ApplicationDidEnterBackgroundNotification";
};

} // namespace platform
