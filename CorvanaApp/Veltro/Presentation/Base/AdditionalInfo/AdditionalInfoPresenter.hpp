#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>

namespace platform {
class DispatchGroup;
}
namespace rizirara {
class EligibleEntity;
class SubscriptionContractEntity;
}

namespace veltro {

class AdditionalInfoViewController;

// Loads the current line's device contracts and the account's chat
// eligibility side by side; once both answered, shows the rows, or the last
// error (and the screen closes after it).
class AdditionalInfoPresenter : public AppBasePresenter {
public:
    std::shared_ptr<AdditionalInfoViewController> viewController() const;

    std::shared_ptr<rizirara::EligibleEntity> eligibilityEntity() const { return eligibilityEntity_; }
    std::shared_ptr<ErrorEntity> errorEntity() const { return errorEntity_; }
    std::shared_ptr<rizirara::SubscriptionContractEntity> contractEntity() const { return contractEntity_; }

    void presentScene() override;
    // The chat row: reports the tap, then opens the chat with the lease reason code.
    virtual void chatWithAgent();
    // The find-store row: the store locator filtered to stores that take payments.
    virtual void findStore();

private:
    void reset();
    void getChatEligibility(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    void getContractInfo(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);

    std::shared_ptr<rizirara::EligibleEntity> eligibilityEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::shared_ptr<rizirara::SubscriptionContractEntity> contractEntity_;
};

} // namespace veltro
