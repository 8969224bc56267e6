#pragma once

#include <memory>
#include <vector>

namespace rizirara {
class BillingAddressEntity;
class SubscriberEntity;
}

namespace veltro {

class ButtonBarView;
class EditSubscriberAddressPresenter;
class SubscriberAddressCheckboxView;
class SubscriberAddressView;
class TwoButtonsTableViewCell;

// Lays the page out in the screen's stack, replacing an earlier build: the
// heading and subtitle, the cards of the current and the new address, the
// count bar, one row per line and Cancel beside Save, wired to the presenter.
class EditSubscriberAddressViewBuilder {
public:
    explicit EditSubscriberAddressViewBuilder(const std::shared_ptr<EditSubscriberAddressPresenter>& presenter);

    const std::vector<std::shared_ptr<SubscriberAddressCheckboxView>>& subscriberAddressViews() const {
        return subscriberAddressViews_;
    }
    std::shared_ptr<ButtonBarView> buttonBar() const { return buttonBar_; }
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    // Titles Cancel and Save and wires both to the presenter.
    void setButtons(std::shared_ptr<TwoButtonsTableViewCell> row);

    void build(const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscriberList,
               const std::shared_ptr<rizirara::BillingAddressEntity>& currentAddress,
               const std::shared_ptr<rizirara::BillingAddressEntity>& newAddress);

    // The addresses of the last build: before the change, and the new one.
    const std::shared_ptr<rizirara::BillingAddressEntity>& currentAddress() const { return currentAddress_; }
    const std::shared_ptr<rizirara::BillingAddressEntity>& newAddress() const { return newAddress_; }
    // A new card of each of them (nothing before a build).
    std::shared_ptr<SubscriberAddressView> currentAddressView() const;
    std::shared_ptr<SubscriberAddressView> newAddressView() const;

    // The card of an address under the heading key; nothing without an address.
    static std::shared_ptr<SubscriberAddressView> addressCard(const std::shared_ptr<rizirara::BillingAddressEntity>& address,
                                                              const char* headingKey);

private:
    std::weak_ptr<EditSubscriberAddressPresenter> presenter_;
    std::vector<std::shared_ptr<SubscriberAddressCheckboxView>> subscriberAddressViews_;
    std::shared_ptr<ButtonBarView> buttonBar_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
    std::shared_ptr<rizirara::BillingAddressEntity> currentAddress_;
    std::shared_ptr<rizirara::BillingAddressEntity> newAddress_;
};

} // namespace veltro
