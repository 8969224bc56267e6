#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginHelper.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace veltroui {
class ListRowItem;
}

namespace veltro {

// The sign-in screen. It runs `completionBlock` after a successful sign-in;
// the row that asked for the sign-in runs after it. It offers the sign-in
// links (recovery, registration, the federal notice's page).
class LoginVC : public AppBaseViewController, public LoginHelper {
public:
    const std::function<void()>& completionBlock() const { return completionBlock_; }
    void setCompletionBlock(std::function<void()> block) { completionBlock_ = std::move(block); }
    std::shared_ptr<veltroui::ListRowItem> listRowItem() const { return listRowItem_; }
    void setListRowItem(std::shared_ptr<veltroui::ListRowItem> item) { listRowItem_ = std::move(item); }
    std::optional<bool> shouldPopVC() const { return shouldPopVC_; }
    // Opened for a row that asked for a sign-in.
    bool isStepUpLogin() const { return isStepUpLogin_; }
    void setIsStepUpLogin(bool stepUp) { isStepUpLogin_ = stepUp; }
    void setShouldPopVC(std::optional<bool> pop) { shouldPopVC_ = pop; }

private:
    std::function<void()> completionBlock_;
    std::shared_ptr<veltroui::ListRowItem> listRowItem_;
    std::optional<bool> shouldPopVC_;
    bool isStepUpLogin_ = false;
};

} // namespace veltro
