#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/Views/OnChangeDelegate.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInEntity.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class DispatchGroup;
} // namespace platform
namespace rizirara {
class PortInInteractor;
class PortInOptionsEntity;
class UpgradeSummaryContent;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class PortInView;
class PortInViewController;
class PortInViewManager;

// The number set-up step of the sales flow: for every new line of the order
// the user transfers a number from another carrier or takes a new one.
// Every appearance loads, in one pass, the order's port-in options, the
// set-up saved for it and the checkout texts, and builds the page afresh.
// Continue is on while every transferring line holds a valid ten-digit
// number; it refuses (with the content's message) when a transfer is required
// and none is chosen, otherwise posts one entry per line, each number as its
// ten digits, and asks the flow for its next step, all under one tap guard.
// A line the page could not show stops the page with an error: a set-up that
// leaves a line out is never posted.
class PortInPresenter : public SalesBasePresenter,
                        public SalesFlowCoordinator,
                        public OnChangeDelegate,
                        public TextFieldValidationDelegate {
public:
    std::shared_ptr<PortInViewController> viewController() const;
    // Made on first use and kept for the life of the screen.
    std::shared_ptr<PortInViewManager> viewManager();
    // Made on first use and kept.
    std::shared_ptr<rizirara::PortInInteractor> portInInteractor();

    const std::shared_ptr<rizirara::PortInOptionsEntity>& portInOptionsEntity() const { return portInOptionsEntity_; }
    const std::shared_ptr<rizirara::PortInEntity>& portInEntity() const { return portInEntity_; }
    const std::shared_ptr<rizirara::UpgradeSummaryContent>& aemContentEntity() const { return aemContentEntity_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::shared_ptr<CarrierTextFieldDelegate>& carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    std::vector<std::shared_ptr<PortInView>>& portInViews() { return portInViews_; }
    const std::shared_ptr<platform::Button>& continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<platform::Button> button) { continueButton_ = std::move(button); }

    // A load pass; the screen calls it on every appearance.
    void presentScene() override;
    void continueButtonClicked();
    // Enabled unless a transferring line's field holds no valid number.
    void manageContinueButton();
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void onChange() override;

    // The entry each line view stands for, in page order.
    std::vector<rizirara::PortInEntity::SubscriptionPortInInfo> subscriptionPortInInfoList() const;
    // A number as it is sent: its ten digits alone, when the text is ten
    // digits grouped only by spaces, dashes, dots, parentheses or a plus
    // (as a saved set-up may hold it); nothing otherwise. Every grouping sign
    // goes, not the dashes alone: for a number written
    // "(312) 555-0142", sent with its parentheses and space, the transfer
    // would name no number the other carrier knows.
    static std::optional<std::string> numberToSend(const std::string& text);

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<PortInPresenter> self();
    void callAPI();
    void reset();
    void getPortInOptions(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getPortIn(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getAemContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    std::function<void(std::shared_ptr<ErrorEntity>)> failureOf(LoadPass pass, std::function<void()> leave);
    void passEnded(LoadPass pass);
    // Every line option has its line view.
    bool everyLineShown() const;
    void submitPortInInfo(std::vector<rizirara::PortInEntity::SubscriptionPortInInfo> subscriptionPortInInfoList,
                          bool popOnCompletion, std::function<void()> done);
    std::string pageName() const;
    void reportAnalytics();
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);

    std::shared_ptr<platform::Button> continueButton_;
    std::shared_ptr<rizirara::PortInOptionsEntity> portInOptionsEntity_;
    std::shared_ptr<rizirara::PortInEntity> portInEntity_;
    std::shared_ptr<rizirara::UpgradeSummaryContent> aemContentEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::vector<std::shared_ptr<PortInView>> portInViews_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<PortInViewManager> viewManager_;
    std::shared_ptr<rizirara::PortInInteractor> portInInteractor_;
};

} // namespace veltro
