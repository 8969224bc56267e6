#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltroui {
class ListRowItem;
}

namespace veltro {

class TouchIDSplashPresenter;

// The biometric enrolment page the sign-in screen puts up after a password
// sign-in: it offers to turn on sign-in with the device's biometrics, then
// hands over to what the sign-in was for (the row that asked for it, or the
// completion). The sign-in screen sets the five inputs before pushing it.
class TouchIDSplashViewController : public ListRowViewController {
public:
    // The storyboard's scene: the page with its presenter and table.
    static std::shared_ptr<TouchIDSplashViewController> makeScene();

    std::optional<AccountRoleType> userRole() const { return userRole_; }
    void setUserRole(std::optional<AccountRoleType> role) { userRole_ = role; }
    // The user name to enrol (as typed at sign-in).
    const std::optional<std::string>& username() const { return username_; }
    void setUsername(std::optional<std::string> name) { username_ = std::move(name); }
    std::shared_ptr<veltroui::ListRowItem> loginIntercept() const { return loginIntercept_; }
    void setLoginIntercept(std::shared_ptr<veltroui::ListRowItem> item) { loginIntercept_ = std::move(item); }
    std::optional<bool> shouldPopVC() const { return shouldPopVC_; }
    void setShouldPopVC(std::optional<bool> pop) { shouldPopVC_ = pop; }
    const std::function<void()>& completionBlock() const { return completionBlock_; }
    void setCompletionBlock(std::function<void()> block) { completionBlock_ = std::move(block); }

    std::shared_ptr<TouchIDSplashPresenter> touchIDSplashPresenter() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The navigation bar shows again for the screen that follows.
    void viewWillDisappear(bool animated) override;

private:
    std::optional<AccountRoleType> userRole_;
    std::optional<std::string> username_;
    std::shared_ptr<veltroui::ListRowItem> loginIntercept_;
    std::optional<bool> shouldPopVC_;
    std::function<void()> completionBlock_;
};

} // namespace veltro
