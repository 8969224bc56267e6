/*
 * Keeps the landing screen and the express payment screen for the life of the tab and rebuilds the
 * stack from them. The constructor finds both and leaves a null where a cast fails, which the
 * later methods check. shouldSetExpressPayViewController asks the users interactor and sets the
 * stack from its answer, while willShow, reached through the delegate, dresses the express payment
 * screen.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/BillingTabNavigationController.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

BillingTabNavigationController::BillingTabNavigationController(std::shared_ptr<platform::ViewController> root)
    : platform::NavigationController(root) {
    // Null when the root is null or another kind of screen; the stack change below is then
    // refused.
    billingLanding_ = std::dynamic_pointer_cast<BillingLandingViewController>(root);
    auto storyboard = platform::Storyboard::named("ExpressPay");
    auto scene = storyboard ? storyboard->instantiateViewController("ExpressPayBillingViewControllerID") : nullptr;
    expressPay_ = std::dynamic_pointer_cast<ExpressPayBillingViewController>(scene);
    // The tab bar stays in sight under the express payment screen.
    if (expressPay_) expressPay_->setHidesBottomBarWhenPushed(false);
}

std::shared_ptr<BillingTabNavigationController> BillingTabNavigationController::make(
    std::shared_ptr<platform::ViewController> root) {
    auto navigation = std::make_shared<BillingTabNavigationController>(root);
    if (root) navigation->addChild(root);
    // This needs a shared_ptr to the controller, which does not exist yet while the constructor
    // runs.
    navigation->setDelegate(navigation);
    return navigation;
}

void BillingTabNavigationController::willShow(platform::NavigationController&, platform::ViewController&, bool) {
    if (!expressPay_) return;
    expressPay_->navigationItem().setTitle(getLocalizedString("Tab.Billing"));
    Utils::createBrandIcon(expressPay_);
}

void BillingTabNavigationController::shouldSetExpressPayViewController(Completion completion, Failure failure,
                                                                      StatusBlock showStatusBlock) {
    // Both members are set in the constructor alone, so after this check the later answer can use
    // them without testing again.
    if (!expressPay_ || !billingLanding_) {
        if (completion) completion(false);
        return;
    }
    // The answer may come later: the stack stays alive until it does.
    auto self = std::static_pointer_cast<BillingTabNavigationController>(shared_from_this());
    rizirara::UsersInteractor().isDeviceUserWithSupportedATST(
        // The interactor answers both values or fails: an account's role and
        // its supported flag always come together, so no half answer is left
        // to refuse here.
        [self, completion](std::pair<bool, bool> answer) {
            // The first value picks the stack, the second is just passed on: (true, false) still
            // puts the express payment screen on top and answers true.
            const auto [isDeviceUser, isSupportedATST] = answer;
            if (isDeviceUser) {
                self->expressPay_->setIsSupportedDeviceUser(isSupportedATST);
                // The whole stack is replaced, not pushed onto, so asking twice does not stack the
                // screen twice. The last entry is the one on top.
                self->setViewControllers({self->billingLanding_, self->expressPay_}, false);
            } else {
                self->setViewControllers({self->billingLanding_}, false);
            }
            // Called after the stack has changed, so the caller finds the new screens in place.
            if (completion) completion(isDeviceUser);
        },
        [failure](std::shared_ptr<ErrorEntity> error) {
            if (failure) failure(std::move(error));
        },
        std::move(showStatusBlock));
}

} // namespace veltro
