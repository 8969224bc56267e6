#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
}
namespace rizirara {
class SubscriberEntity;
}

namespace veltro {

class ButtonBarView;
class SubscriberAddressCheckboxView;
class SubscriberAddressesViewController;
class SubscriberAddressesViewModelBuilder;

// Loads the account's lines once and has them listed with check boxes; keeps
// the count, the select-all title and Continue in step with the ticks.
// Continue hands one to ten ticked lines to the address entry; more are refused.
class SubscriberAddressesPresenter : public AppBasePresenter {
public:
    static constexpr std::size_t kMostLines = 10;

    SubscriberAddressesPresenter();

    std::shared_ptr<SubscriberAddressesViewController> viewController() const;
    // Made on first use, then kept.
    std::shared_ptr<SubscriberAddressesViewModelBuilder> viewBuilder();
    const std::optional<std::vector<std::shared_ptr<rizirara::SubscriberEntity>>>& subscribersList() const {
        return subscribersList_;
    }
    // The failure of the last load; nothing after a success.
    std::shared_ptr<ErrorEntity> errorEntity() const { return errorEntity_; }
    const std::string& selectAllTitle() const { return selectAll_; }
    std::vector<std::shared_ptr<SubscriberAddressCheckboxView>> subscriberAddressViews;
    std::shared_ptr<platform::Button> continueButton;
    void setContinueButton(std::shared_ptr<platform::Button> button) { continueButton = std::move(button); }
    std::shared_ptr<ButtonBarView> buttonBar;

    // Loads the lines in its own pass, with no step of their own: the pass has
    // that one load, so its answer ends the pass with no group to wait on.
    void presentScene() override;
    virtual void selectAllClick(platform::Button& sender);
    virtual void checkboxTouched();
    virtual void cancelClicked();
    virtual void continueClicked();
    virtual void reset();
    void reportAnalytics();
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& error);

private:

    std::shared_ptr<SubscriberAddressesViewModelBuilder> viewBuilder_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<std::vector<std::shared_ptr<rizirara::SubscriberEntity>>> subscribersList_;
    const std::string selectAll_;
    const std::string unselectAll_;
};

} // namespace veltro
