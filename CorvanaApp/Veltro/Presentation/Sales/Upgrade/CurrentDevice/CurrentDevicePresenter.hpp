#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectStackView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class DispatchGroup;
} // namespace platform
namespace rizirara {
class ContractTerminationInfoEntity;
class CurrentDeviceContent;
class DevicesContentEntity;
class SubscriberEntity;
class SubscriptionContractEntity;
class UserEntity;
} // namespace rizirara

namespace veltro {

class CurrentDeviceViewController;
class ErrorEntity;

// The step of an upgrade that settles the line's open device contract. Each
// appearance is one load pass: the user, the line (then its device's catalogue
// content), the termination options, the line's contracts and the page content.
// The page is built when line, options and content are in; otherwise the first
// failure of line, options, content is shown and closes the screen.
// The choice survives reloads; a lone option is chosen by itself, and a kept
// choice the new options lack is dropped. Continue (through the tap guard)
// writes the chosen option as the session's return mode, asks for confirmation
// when it cancels the line's purchase option, and asks the flow for the next
// step, which adds the package to the cart.
class CurrentDevicePresenter : public SalesBasePresenter,
                               public SalesFlowCoordinator,
                               public SingleSelectStackDelegate {
public:
    std::shared_ptr<CurrentDeviceViewController> viewController() const;

    void presentScene() override { presentScene(false); }
    void presentScene(bool calledFromSelectedItem);
    // One load pass; with true the offered options are not reported.
    void callCurrentDeviceApi(bool isSelectedItem);

    // A tap on an option card; its binding data is the option's code.
    void selected(const std::shared_ptr<platform::View>& view) override;
    // Continue is enabled exactly when an option is chosen.
    void manageRightButton();
    void continueButtonClicked();
    // A detail link's tap: its binding data is the text shown.
    void optionDetailLinkTapped(platform::Button& sender);

    // --- What the page builder reads and writes ---
    // The loaded records, their errors and the choice are read-only here and
    // the loads private, with no setters and nothing overridable: every
    // appearance's load pass clears and fills them, the device-content load
    // holds the line load's entry of that pass's group, and only a card tap or
    // the pass's own settling changes the choice.
    const std::optional<std::string>& selectedId() const { return selectedId_; }
    const std::map<std::string, std::shared_ptr<rizirara::DevicesContentEntity>>& deviceDetailsContentEntity() const {
        return deviceDetailsContentEntity_;
    }
    const std::shared_ptr<rizirara::UserEntity>& userEntity() const { return userEntity_; }
    const std::shared_ptr<rizirara::SubscriberEntity>& subscriberEntity() const { return subscriberEntity_; }
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity() const { return contractEntity_; }
    const std::shared_ptr<rizirara::CurrentDeviceContent>& aemContentEntity() const { return aemContentEntity_; }
    const std::shared_ptr<rizirara::ContractTerminationInfoEntity>& contractTerminationInfoEntity() const {
        return contractTerminationInfoEntity_;
    }
    const std::shared_ptr<ErrorEntity>& subscriberError() const { return subscriberError_; }
    const std::shared_ptr<ErrorEntity>& contractTerminationInfoError() const { return contractTerminationInfoError_; }
    const std::shared_ptr<ErrorEntity>& aemContentError() const { return aemContentError_; }
    std::shared_ptr<platform::Button> continueButton() const { return continueButton_.lock(); }
    void setContinueButton(const std::shared_ptr<platform::Button>& button) { continueButton_ = button; }

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<CurrentDevicePresenter> self();
    void getPrimaryUser(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getSubscriber(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getDeviceDetailsContent(const std::string& ensembleId, platform::DispatchGroup group, LoadPass pass,
                                 rizirara::ShowStatusBlock showStatusBlock);
    void getContractTerminationInfo(platform::DispatchGroup group, LoadPass pass,
                                    rizirara::ShowStatusBlock showStatusBlock);
    void getContractInfo(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    std::function<void(std::shared_ptr<ErrorEntity>)> failureOf(LoadPass pass,
                                                               std::shared_ptr<ErrorEntity> CurrentDevicePresenter::*slot,
                                                               std::function<void()> leave);
    template <typename Entity>
    std::function<void(std::shared_ptr<Entity>)> answerInto(LoadPass pass,
                                                            std::shared_ptr<Entity> CurrentDevicePresenter::*field,
                                                            std::shared_ptr<ErrorEntity> CurrentDevicePresenter::*slot,
                                                            std::function<void()> leave);
    void passEnded(LoadPass pass, bool isSelectedItem);
    void settleSelection();
    void reset();
    // True when the chosen option was written into the session.
    bool populateUpgradeCartEntity();
    void upgradeOptionReturnPrompt();
    void reportCurrentDeviceOptions();
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void returnCurrentDeviceAnalytics();
    void returnCurrentDeviceNoClickedAnalytics();
    std::string pageName() const;

    std::shared_ptr<rizirara::UserEntity> userEntity_;
    std::shared_ptr<rizirara::SubscriberEntity> subscriberEntity_;
    std::shared_ptr<rizirara::SubscriptionContractEntity> contractEntity_;
    std::shared_ptr<rizirara::CurrentDeviceContent> aemContentEntity_;
    std::map<std::string, std::shared_ptr<rizirara::DevicesContentEntity>> deviceDetailsContentEntity_;
    std::shared_ptr<rizirara::ContractTerminationInfoEntity> contractTerminationInfoEntity_;
    std::shared_ptr<ErrorEntity> subscriberError_;
    std::shared_ptr<ErrorEntity> contractTerminationInfoError_;
    std::shared_ptr<ErrorEntity> aemContentError_;
    // No access-error slot beside these: no load of this page fills one and the
    // page's decision reads none, so it would only ever be cleared.
    std::optional<std::string> selectedId_;
    std::weak_ptr<platform::Button> continueButton_;
};

} // namespace veltro
