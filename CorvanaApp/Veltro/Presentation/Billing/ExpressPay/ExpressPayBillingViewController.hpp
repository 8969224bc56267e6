#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>

namespace veltro {

class ExpressPayBillingPresenter;

// The Billing tab's screen for a device user, above the billing landing
// screen: the brand's mark, a short text and the pay button, or, for an
// account of a kind the app does not support, a notice and no button. The
// tab's stack writes whether the user is supported before it shows the
// screen; every appearance loads it again.
class ExpressPayBillingViewController : public ListRowViewController, public CartMarker, public ProfileMarker {
public:
    static constexpr const char* kStoryboard = "ExpressPay";
    static constexpr const char* kScene = "ExpressPayBillingViewControllerID";

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<ExpressPayBillingViewController> makeScene();

    bool isSupportedDeviceUser() const { return isSupportedDeviceUser_; }
    void setIsSupportedDeviceUser(bool supported) { isSupportedDeviceUser_ = supported; }
    std::shared_ptr<ExpressPayBillingPresenter> presenter() const;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    bool isSupportedDeviceUser_ = true;
};

} // namespace veltro
