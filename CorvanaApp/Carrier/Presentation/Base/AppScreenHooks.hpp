#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ErrorDisplayType.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class NavigationController;
class ViewController;
}
namespace rizirara {
class CampaignContentEntity;
}
namespace veltroui {
class ListRowItem;
}

namespace veltro {

class AppBaseViewController;
class ErrorEntity;

// What the presentation base asks of the application's screens without
// knowing them: the application installs its hooks at launch (with its
// storyboards, `AppStoryboards::registerAll`). Until then every hook does
// nothing and answers false.
class AppScreenHooks {
public:
    virtual ~AppScreenHooks() = default;

    // The installed hooks, else ones that do nothing.
    static AppScreenHooks& shared();
    static void install(std::shared_ptr<AppScreenHooks> hooks);

    // The error screen: shows `error` as `type` over `screen` (none for a log
    // line); `popOnCompletion` closes the screen once its alert is dismissed.
    virtual void showError(std::shared_ptr<ErrorEntity> error, ErrorDisplayType type,
                           const std::shared_ptr<AppBaseViewController>& screen, bool popOnCompletion = true);
    // An error that is not the screen's own, the session's end or the
    // service's maintenance, shown by the error screen; false for any other.
    virtual bool showSessionOrMaintenanceError(const std::shared_ptr<ErrorEntity>& error,
                                               const std::shared_ptr<AppBaseViewController>& screen);
    // The action handler: runs a row's action from `screen`; false when it opens nothing.
    virtual bool runAction(const std::shared_ptr<veltroui::ListRowItem>& row,
                           const std::shared_ptr<platform::ViewController>& screen);
    // Pushes the sign-in screen on the screen's navigation stack; `completion`
    // runs after the sign-in; `shouldPopScreen` as the sign-in screen takes it.
    virtual void showLogin(const std::shared_ptr<platform::ViewController>& screen, std::function<void()> completion,
                           std::optional<bool> shouldPopScreen = std::nullopt);
    // The account icon's overflow menu.
    virtual void showOverflowMenu(const std::shared_ptr<AppBaseViewController>& screen, bool withLogin);
    // The page telling that this version cannot open what the screen was opened for.
    virtual void showFeatureNotSupported(const std::shared_ptr<platform::ViewController>& screen);
    // The forced-update page, when the configuration asks for a newer version.
    virtual void showForceUpdateIfNeeded();
    // True while an emergency or forced-update page covers the application.
    virtual bool emergencyMessageShown();

    // The navigation stack of a tab whose first screen is `root`: a plain one
    // unless the screen's tab needs its own.
    virtual std::shared_ptr<platform::NavigationController> makeTabNavigation(
        const std::shared_ptr<platform::ViewController>& root);

    // Which screens these are: the sign-in screen (no global icons, no appear
    // handling), the chat's conversation (no chat icon of its own).
    // The live chat's session has been ended (a sign-out): whatever the chat
    // screens keep of it in memory goes too.
    virtual void chatSessionEnded();

    virtual bool isSignInScreen(const platform::ViewController& screen);
    virtual bool isChatScreen(const platform::ViewController& screen);
    // Hands the screens opened by name what they show: the sign-in screen the
    // work after a sign-in, the chat survey the reason chosen, the campaign
    // screen its content. False when `screen` is not that screen.
    virtual bool setSignInCompletion(const std::shared_ptr<platform::ViewController>& screen,
                                     std::function<void()> completion);
    virtual bool setChatSurveyReason(const std::shared_ptr<platform::ViewController>& screen,
                                     std::optional<std::string> reason);
    virtual bool setCampaignContent(const std::shared_ptr<platform::ViewController>& screen,
                                    std::shared_ptr<rizirara::CampaignContentEntity> content);
};

} // namespace veltro
