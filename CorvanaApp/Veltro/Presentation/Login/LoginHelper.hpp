#pragma once

#include <optional>
#include <string>

namespace veltro {

class AppBaseViewController;

// The links around signing in, offered by screens derived from
// AppBaseViewController: forgot user name, forgot password, create a profile,
// more information on the federal-restriction notice. The recovery links push
// their native storyboards ("ForgotUsername", "ForgotPassword"); the others
// open their configured web pages in the in-app web view.
class LoginHelper {
public:
    virtual ~LoginHelper() = default;

    virtual void showForgotUsername();
    virtual void showForgotPassword();
    virtual void showCreateProfile();
    virtual void moreInfoClicked();

protected:
    // Pushes the web view with the page and title on the screen's stack.
    void presentWebView(const std::string& url, const std::optional<std::string>& title = std::nullopt);

private:
    AppBaseViewController* helperScreen();
    void pushStoryboard(const std::string& storyboard);
};

} // namespace veltro
