#pragma once

#include "Platform/UI/NavigationController.hpp"

#include <functional>
#include <memory>

namespace veltro {

class BillingLandingViewController;
class ErrorEntity;
class ExpressPayBillingViewController;

// The Billing tab's stack. Asked by the tab's screens, it puts the express
// payment screen above the billing landing screen for a device user and takes
// it away for every other user. It is its own navigation delegate: the express
// payment screen gets the tab's title and the brand image before any screen shows.
class BillingTabNavigationController : public platform::NavigationController,
                                       public platform::NavigationControllerDelegate {
public:
    explicit BillingTabNavigationController(std::shared_ptr<platform::ViewController> root);
    // The stack on `root`, its own delegate, with the express payment screen made once.
    static std::shared_ptr<BillingTabNavigationController> make(std::shared_ptr<platform::ViewController> root);

    std::shared_ptr<ExpressPayBillingViewController> expressPayViewController() const { return expressPay_; }
    std::shared_ptr<BillingLandingViewController> billingLandingViewController() const { return billingLanding_; }

    using Completion = std::function<void(bool)>;
    using Failure = std::function<void(std::shared_ptr<ErrorEntity>)>;
    using StatusBlock = std::function<void(std::function<void()>)>;
    // Asks whether the user is a device user: yes puts the express payment
    // screen on top of the landing screen and answers true; no leaves the
    // landing screen alone and answers false. Without both screens it answers
    // false and changes nothing; a failure leaves the stack as it is.
    virtual void shouldSetExpressPayViewController(Completion completion, Failure failure, StatusBlock showStatusBlock);

    void willShow(platform::NavigationController& navigation, platform::ViewController& screen, bool animated) override;

private:
    std::shared_ptr<ExpressPayBillingViewController> expressPay_;
    std::shared_ptr<BillingLandingViewController> billingLanding_;
};

} // namespace veltro
