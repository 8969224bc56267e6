#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationTableViewManagerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class BillingAddressEntity;
class BillingContactEntity;
}

namespace veltro {

class EditBillingAddressConfirmationViewController;

// Lists the suggestions and saves the chosen one. Billing flow: the billing
// contact is saved when all lines follow it (a post-office box after a
// warning); a post-office box alone becomes the billing address only; any
// other address with not all lines goes on to the choice of lines. Line
// flow: the chosen lines move to the address. Every save that succeeds
// returns to the profile hub.
class EditBillingAddressConfirmationPresenter : public AppBasePresenter,
                                                public EditBillingAddressConfirmationTableViewManagerDelegate {
public:
    std::shared_ptr<EditBillingAddressConfirmationViewController> editBillingAddressConfirmationVC() const;
    // A getter alone: selectAddress(_:), which the table calls as it moves the
    // check mark, is the one way in, so the index saved is always the row the
    // person sees ticked.
    std::optional<int> selectedAddressIndex() const { return selectedAddressIndex_; }

    void presentScene() override;
    void displayCells(const std::vector<std::shared_ptr<rizirara::BillingAddressEntity>>& list);
    void selectAddress(int index) override;
    void dismissView() override;
    void cancelChanges();
    void saveChanges();
    void updateSubscriberAddress(const std::shared_ptr<rizirara::BillingAddressEntity>& address);
    void putBillingAddress(const std::shared_ptr<rizirara::BillingContactEntity>& billingContact);
    void showPOBoxAlert(const std::shared_ptr<rizirara::BillingContactEntity>& billingContact);

    void confirmAddressDisplayedAnalytics();
    void reportAnalyticsOnSave();
    void postalBoxAlertAnalytics();
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    bool isLineFlow() const;
    void billingContactLoaded(const std::shared_ptr<rizirara::BillingAddressEntity>& chosen);
    std::shared_ptr<EditBillingAddressConfirmationPresenter> self();
    // A failed read or save of the billing contact: the error, the screen stays.
    void billingFailed(const std::shared_ptr<ErrorEntity>& error);
    // An alert whose button returns to the profile hub.
    void alertThenHub(const std::string& title, const std::string& message);

    std::optional<int> selectedAddressIndex_;
};

} // namespace veltro
