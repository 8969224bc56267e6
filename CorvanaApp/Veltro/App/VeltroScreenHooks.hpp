/*
 * Declares the overrides through which the presentation base reaches application classes it does
 * not name itself. Only forward use of the types is needed here, so the concrete screens are
 * included by the implementation alone.
 */
#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp"

namespace veltro {

// The application's answers to the presentation base: its error presenter,
// action handler, sign-in, overflow menu, emergency page, and the screens
// the base opens by name.
class VeltroScreenHooks : public AppScreenHooks {
public:
    // Installs the application's hooks; safe to call again.
    static void install();

    void showError(std::shared_ptr<ErrorEntity> error, ErrorDisplayType type,
                   const std::shared_ptr<AppBaseViewController>& screen, bool popOnCompletion) override;
    // True means the error was a sign-in or maintenance error and has been dealt with; on false
    // the caller has to show it by other means.
    bool showSessionOrMaintenanceError(const std::shared_ptr<ErrorEntity>& error,
                                       const std::shared_ptr<AppBaseViewController>& screen) override;
    bool runAction(const std::shared_ptr<veltroui::ListRowItem>& row,
                   const std::shared_ptr<platform::ViewController>& screen) override;
    void showLogin(const std::shared_ptr<platform::ViewController>& screen, std::function<void()> completion,
                   std::optional<bool> shouldPopScreen) override;
    void showOverflowMenu(const std::shared_ptr<AppBaseViewController>& screen, bool withLogin) override;
    void showFeatureNotSupported(const std::shared_ptr<platform::ViewController>& screen) override;
    void showForceUpdateIfNeeded() override;
    bool emergencyMessageShown() override;
    // Picks the stack by the root's class: a billing landing screen gets the billing stack,
    // another root the base's default.
    std::shared_ptr<platform::NavigationController> makeTabNavigation(
        const std::shared_ptr<platform::ViewController>& root) override;
    void chatSessionEnded() override;
    bool isSignInScreen(const platform::ViewController& screen) override;
    bool isChatScreen(const platform::ViewController& screen) override;
    // The three setters from here on take a plain view controller and return false, changing
    // nothing, when it is not the screen class they serve.
    bool setSignInCompletion(const std::shared_ptr<platform::ViewController>& screen,
                             std::function<void()> completion) override;
    bool setChatSurveyReason(const std::shared_ptr<platform::ViewController>& screen,
                             std::optional<std::string> reason) override;
    bool setCampaignContent(const std::shared_ptr<platform::ViewController>& screen,
                            std::shared_ptr<rizirara::CampaignContentEntity> content) override;
};

} // namespace veltro
