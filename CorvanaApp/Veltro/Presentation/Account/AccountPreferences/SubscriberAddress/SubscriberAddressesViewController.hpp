#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
}

namespace veltro {

class SubscriberAddressesPresenter;

// The choice of the lines whose service address changes (storyboard
// "SubscriberAddresses"): the account's lines with check boxes, the count
// bar, Cancel and Continue.
class SubscriberAddressesViewController : public AppBaseViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "SubscriberAddresses";

    SubscriberAddressesViewController();
    static std::shared_ptr<SubscriberAddressesViewController> makeScene();
    // The storyboard and the nibs of its page.
    static void registerScene();

    std::shared_ptr<SubscriberAddressesPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }

    // Loads the lines once.
    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
