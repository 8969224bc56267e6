#pragma once

#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ZuvaBuyoutPresenter;

// The lease buyout screen (storyboard "ZuvaBuyout"): the device's payoff
// figures, the payment card, the legal text and Cancel / Continue. The opener
// sets the lease's sequence number before pushing it; every appearance
// reloads it.
class ZuvaBuyoutViewController : public BasePaymentViewController {
public:
    static constexpr const char* kStoryboard = "ZuvaBuyout";

    ZuvaBuyoutViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ZuvaBuyoutViewController> makeScene();

    std::shared_ptr<BasePaymentPresenter> presenter() const override;
    std::shared_ptr<ZuvaBuyoutPresenter> zuvaBuyoutPresenter() const;

    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

protected:
    // The confirmation of a lease buyout.
    void prepareConfirmation(PaymentConfirmationViewController& confirmation,
                             const ConfirmationViewModel& confirmationViewModel) override;
};

} // namespace veltro
