#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingPage.hpp"

#include <memory>

namespace veltro {

class AppBaseViewController;

// Opens a billing page from another screen.
class BillingControllermanager {
public:
    // Pushes a new screen of the page, animated: on the given screen's stack,
    // or without one on the Billing tab's stack. Nothing happens when that
    // stack, or the page's storyboard, is missing.
    static void getViewController(BillingPage page, const std::shared_ptr<AppBaseViewController>& viewcontroller = nullptr);
};

} // namespace veltro
