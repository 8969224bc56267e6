#pragma once

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class AppBaseViewController;

// The links around signing in, for a screen that offers them: forgot user
// name, forgot password, create a profile, and more information on the
// federal-restriction notice. A screen adopts it beside AppBaseViewController
// (`class LoginVC : public AppBaseViewController, public LoginHelper`) and
// gets these defaults; the deep-link router runs the first three on a top
// screen that adopts it.
//
// Recovery opens the native screens ("ForgotUsername", "ForgotPassword") only
// with a device session, the configuration switch "enable_forgot_unpw" set to
// "true" (any case) and a profile check on the server that finds an
// administrator or owner profile (a failed check counts as found; a profile
// without one gets the alert that offers registration); otherwise the
// carrier's web page of the flow opens in the in-app web view. Everything is
// read afresh at each tap.
class LoginHelper {
public:
    virtual ~LoginHelper() = default;

    virtual void showForgotUsername();
    virtual void showForgotPassword();
    virtual void showCreateProfile();
    virtual void moreInfoClicked();

    // Native or web recovery (see the class comment).
    virtual void launchVC(const std::string& storyboardName, const std::string& webViewUrl);
    // Pushes the in-app web view on the screen's stack, as a page that needs
    // no sign-in and offers none in its menu; nothing without a stack.
    virtual void presentWebView(const std::string& url, const std::optional<std::string>& title = std::nullopt);
    // The no-profile alert: "Cancel", or "Continue" to the registration page.
    virtual void displayAlertAction();
    virtual void registerButtonAction();

protected:
    // The adopting screen; nothing when the adopter is not an AppBaseViewController.
    virtual std::shared_ptr<AppBaseViewController> loginHelperScreen();
};

// The storyboards of native recovery.
inline constexpr const char* kForgotUsernameStoryboard = "ForgotUsername";
inline constexpr const char* kForgotPasswordStoryboard = "ForgotPassword";

} // namespace veltro
