#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>

namespace platform {
class ScrollView;
class StackView;
}
namespace rizirara {
class BillingContactEntity;
}

namespace veltro {

class EditSubscriberAddressPresenter;

// The lines that follow a new billing address (storyboard
// "EditSubscriberAddress"): the old and the new address, the account's lines
// with check boxes, Cancel and Save. The opener hands it the new contact.
class EditSubscriberAddressViewController : public AppBaseViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "EditSubscriberAddress";

    EditSubscriberAddressViewController();
    static std::shared_ptr<EditSubscriberAddressViewController> makeScene();
    // The storyboard and the nibs of its page.
    static void registerScene();

    std::shared_ptr<EditSubscriberAddressPresenter> presenter() const;
    std::shared_ptr<rizirara::BillingContactEntity> newAddress() const { return newAddress_; }
    void setNewAddress(std::shared_ptr<rizirara::BillingContactEntity> contact) { newAddress_ = std::move(contact); }
    // Read-only: the constructor makes the stack inside the scroll view as the
    // scene would; one set later would leave the page outside the scroll view.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }

    void viewDidLoad() override;
    // Every appearance loads and lays the page out again.
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<rizirara::BillingContactEntity> newAddress_;
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
