#pragma once

namespace veltro {

// The sign-in help flows a screen can start: forgotten user name or password,
// registration, and the information page of federal accounts. Tab landing
// screens adopt it.
class LoginHelper {
public:
    virtual ~LoginHelper() = default;
    virtual void showForgotUsername() {}
    virtual void showForgotPassword() {}
    virtual void showCreateProfile() {}
    virtual void moreInfoClicked() {}
};

} // namespace veltro
