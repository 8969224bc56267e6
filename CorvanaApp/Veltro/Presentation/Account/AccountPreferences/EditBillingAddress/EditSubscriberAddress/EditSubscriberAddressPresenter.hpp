#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
}
namespace rizirara {
class BillingAddressEntity;
class BillingContactEntity;
class SubscriberEntity;
}

namespace veltro {

class EditSubscriberAddressViewBuilder;
class EditSubscriberAddressViewController;

// Loads the account's lines and the billing address together on every
// appearance and has the page laid out again; keeps the count and the
// select-all title in step with the check boxes; Save sends one billing
// contact change for the ticked lines ("A" all, "O" none, "M" some, with
// their ids). A full or partial success returns to the profile hub.
class EditSubscriberAddressPresenter : public AppBasePresenter {
public:
    EditSubscriberAddressPresenter();

    std::shared_ptr<EditSubscriberAddressViewController> viewController() const;
    // Made on first use, then kept.
    std::shared_ptr<EditSubscriberAddressViewBuilder> viewBuilder();
    const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>* subscriberList() const {
        return subscriberList_ ? &*subscriberList_ : nullptr;
    }
    std::shared_ptr<rizirara::BillingAddressEntity> currentAddress() const { return currentAddress_; }
    // The failure of the last lines load; none after a success.
    std::shared_ptr<ErrorEntity> error() const { return error_; }
    // The select-all button's two titles, looked up once as the presenter is made.
    const std::string& selectAll() const { return selectAll_; }
    const std::string& unselectAll() const { return unselectAll_; }

    void presentScene() override;
    virtual void dismissView();
    virtual void selectAllClick(platform::Button& sender);
    virtual void checkboxTouched();
    virtual void cancelButtonTapped();
    virtual void saveButtonTapped();
    virtual void changeSubscriberAddressAnalytics();
    virtual void successAnalytics();

private:
    void callAPI();
    // The billing contact's current address. The name is spelled correctly:
    // nothing stored or sent carries it.
    void getCurrentAddress(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getSubscribers(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void showPageOrError(LoadPass pass);
    // Sends the change; `done` runs once it has answered (or the presenter is gone).
    void setAddress(const std::shared_ptr<rizirara::BillingContactEntity>& billingContactEntity,
                    rizirara::ShowStatusBlock showStatusBlock, std::function<void()> done);
    void saveAnswered(const std::shared_ptr<ErrorEntity>& error);
    void reset();

    std::shared_ptr<EditSubscriberAddressViewBuilder> viewBuilder_;
    std::optional<std::vector<std::shared_ptr<rizirara::SubscriberEntity>>> subscriberList_;
    std::shared_ptr<rizirara::BillingAddressEntity> currentAddress_;
    std::shared_ptr<ErrorEntity> error_;
    std::shared_ptr<ErrorEntity> addressError_;
    const std::string selectAll_;
    const std::string unselectAll_;
};

} // namespace veltro
