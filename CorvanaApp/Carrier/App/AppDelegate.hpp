#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/BuildFlags.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace platform {
class ImageView;
class LocationManager;
class Window;
} // namespace platform

namespace veltro {

class RootViewController;
class TabViewController;

// The application's delegate: runs the launch, answers the passage between
// foreground and background, registers the push token, and takes every entry
// from outside (push payloads, universal links, search items, quick actions,
// links of the application's scheme). The rest of the application reaches the
// shell through shared(). Main thread only.
class AppDelegate : public std::enable_shared_from_this<AppDelegate>,
                    public VeltroCommonDelegate,
                    public platform::Application::Delegate,
                    public platform::UserNotificationCenterDelegate {
public:
    // What the system hands the launch.
    struct LaunchOptions {
        // A push payload that opened the application (a tap on a notice).
        std::shared_ptr<const nlohmann::json> remoteNotification;
    };
    // A user activity handed to the application: a web page of the carrier
    // (a universal link) or an entry of the on-device search.
    struct UserActivity {
        enum class Type { browsingWeb, searchableItem, other };
        Type type = Type::other;
        std::optional<std::string> webpageURL;
        std::optional<std::string> searchableItemIdentifier;
    };

    // The launch type texts of the launch report, as the analytics tables name them.
    static constexpr const char* kLaunchOrganic = AnalyticsConstants::VolitileVariables::VALUE_LAUNCH_ORGANIC.data();
    static constexpr const char* kLaunchPush =
        AnalyticsConstants::VolitileVariables::VALUE_LAUNCH_PUSH_NOTIFICATION.data();
    static constexpr const char* kLaunch3DTouch = AnalyticsConstants::AuthConstants::LAUNCH_3D_TOUCH.data();
    // The cover shown while the application is in the background.
    static constexpr const char* kTaskSwitcherImage = "ios_splash_screen";
    // The identifier of the notice left for a live chat when the application goes to the background.
    static constexpr const char* kChatLiveNotification = "CHAT_LIVE_NOTIFICATION";

    // The build kind decides the QA behaviour (environment list, debug log,
    // log file, what is logged).
    explicit AppDelegate(BuildKind kind = BuildFlags::currentKind());
    ~AppDelegate() override;

    static std::shared_ptr<AppDelegate> shared();
    static void setShared(std::shared_ptr<AppDelegate> delegate);

    BuildKind buildKind() const { return kind_; }
    std::shared_ptr<platform::Window> window() const { return window_; }
    void setWindow(std::shared_ptr<platform::Window> window) { window_ = std::move(window); }

    // The window's root screen, when it is the application's root view controller.
    std::shared_ptr<RootViewController> rootViewController() const;
    // The tab bar: the first child of the window's root screen when that is
    // one, else the root screen itself when it is one; nothing before the tab bar.
    std::shared_ptr<TabViewController> getTabController() const;

    // ---- Launch
    // The launch sequence; every step runs whatever the earlier ones did. Always true.
    bool didFinishLaunching(const LaunchOptions& options = {});
    // The window with a new root screen, shown; the root loads its first child.
    void setupRootViewController();
    // Draws the window at once, its first screen as it appears (the window
    // session of a desktop program): with it, the first screen appears (its
    // viewWillAppear) and is drawn before the rest of the launch runs; it
    // still finishes appearing, and starts its road, once the launch has
    // returned. Without it the window is drawn once it is shown.
    using FirstFrame = std::function<void(const std::shared_ptr<platform::Window>&)>;
    void setFirstFrame(FirstFrame draw) { firstFrame_ = std::move(draw); }
    // The framework's QA and debug modes and environment list for the build kind.
    void setupVeltroCommon();
    // The environment list of a build kind.
    static std::string environmentsFileName(BuildKind kind);
    // A QA build whose output goes to no terminal appends standard error,
    // input and output to a dated ".log" file in the documents folder.
    void saveLogs();
    // "<date and time, UTC, +0000>.log" in the documents folder.
    static std::string logFileName(std::chrono::system_clock::time_point now);
    // Whether standard output is a terminal (tests answer for it).
    void setOutputIsTerminal(std::function<bool()> answer) { outputIsTerminal_ = std::move(answer); }
    // Clears the disk-cache files of both session kinds when the application
    // language changed since the last launch; stores the language.
    void localeDidChange();
    // Removes the stored biometric state when biometric sign-in is off.
    void resetTouchIDIfNeeded();
    void touchIdAnalyticsInfo();

    // ---- Location sharing
    // Starts the location framework when the user agreed to share location:
    // asks for when-in-use permission, loads the user and starts for a
    // non-government account. When the user's answer comes, the start goes on
    // only if nothing stopped sharing or asked for a newer start meanwhile,
    // consent still holds, the same session is in force and the configuration
    // has sharing switched on.
    void initializeLocationSDK();
    void stopLocationSDK();
    // How often each was called.
    int locationSDKStarts() const { return locationSDKStarts_; }
    int locationSDKStops() const { return locationSDKStops_; }
    // The first tab bar of the run is shown (the root screen says so): a user
    // who agreed to share location at an earlier launch has the framework
    // started again. Later calls do nothing.
    void firstTabBarShown();

    // ---- Life cycle (platform::Application::Delegate)
    void applicationWillResignActive() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidBecomeActive() override;
    void applicationWillTerminate() override;
    // Downloads the remote configuration; on success the forced-update check
    // runs, then `success`. A failure only reaches the debug log and the
    // configuration in use stays.
    virtual void setConfigData(std::function<void()> success = [] {});
    // Rebuilds the navigation-bar icons of the screen on top of the selected tab.
    void updateChatIcon();
    void sendLiveChatNotification();
    void removePendingNotifications();
    // The background cover while it is shown. A getter alone where a plain
    // field would do: only addTaskSwitcherView() and removeTaskSwitcherView()
    // put it into and take it out of the window, and a view set from outside
    // would be one the window does not hold, so the cover could stay up.
    std::shared_ptr<platform::ImageView> taskSwitcherImageView() const { return taskSwitcherImageView_; }

    // ---- Notifications and push registration
    // Becomes the notification centre's delegate and asks for alert, sound and badge.
    void registerForNotifcations();
    void didRegisterForRemoteNotifications(const std::string& deviceToken) override;
    void didFailToRegisterForRemoteNotifications(const std::string& error) override;
    // Has the stored token registered with the push-registration service.
    void registerWithXRK();
    // The stored push token text: each byte as two upper-case hex digits.
    static std::string tokenText(const std::string& deviceToken);
    void handlePushWithUserInfo(const nlohmann::json& userInfo);
    // A tap on a notice: its payload goes the way of a push.
    void didReceive(platform::UserNotificationCenter& center, const platform::NotificationRequest& request,
                    std::function<void()> completion) override;
    // A notice arriving in front shows as an alert, without sound or badge.
    void willPresent(platform::UserNotificationCenter& center, const platform::NotificationRequest& request,
                     std::function<void(std::uint32_t options)> completion) override;

    // ---- Entries from outside
    // A universal link or a search item: true when the activity was taken.
    bool continueUserActivity(const UserActivity& activity);
    // A home-screen quick action; its type is a link the deep-link router understands.
    void performActionFor(const std::string& shortcutType);
    // A link of the application's own scheme. Always true.
    bool open(const std::string& url);

    // ---- VeltroCommonDelegate
    void showActivityIndicator(bool show) override;

private:
    void injectFontStyles();
    void initialize();
    void setupNavigationBarAppearance();
    // The navigation bars' title font, from the kit's NavTitle style.
    void setupNavigationBar();
    void sendAnalytics(const std::string& launchType, const std::optional<std::string>& ecid);
    void openLink(const std::string& link);
    void addTaskSwitcherView();
    void removeTaskSwitcherView();
    void sendChatWindowStatus(const std::string& status);
    // Writes to the debug log only in a QA build (a production build logs no
    // token, payload, link or device id).
    void debugDetail(const std::string& message) const;

    BuildKind kind_;
    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::ImageView> taskSwitcherImageView_;
    std::shared_ptr<platform::LocationManager> locationManager_;
    std::function<bool()> outputIsTerminal_;
    FirstFrame firstFrame_;
    int locationSDKStarts_ = 0;
    int locationSDKStops_ = 0;
    // Counts the starts asked for and the stops: a waiting start goes on only while it is the latest.
    std::uint64_t locationStartsAsked_ = 0;
    bool firstTabBarSeen_ = false;
};

} // namespace veltro
