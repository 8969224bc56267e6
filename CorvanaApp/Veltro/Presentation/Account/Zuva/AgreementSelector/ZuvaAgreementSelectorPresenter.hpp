#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorViewBuilder.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
}
namespace rizirara {
class SubscriptionContractInteractorProtocol;
}

namespace veltro {

class ContractPaymentOptionsView;
class ErrorEntity;
class ZuvaAgreementSelectorViewController;

// The agreement selector's presenter. Every appearance loads the current
// line's contracts and keeps those that can be paid off or turned into an
// installment agreement; on the first load a single one that can only be paid
// off is opened at once in the selector's place (the buyout, or the lease
// details), otherwise the sections are built, as they are on every load after
// that. A tapped option tile becomes the choice (its section names the
// contract); Next opens the installment agreement, the buyout or the lease
// details for the chosen contract. Only contracts with a sequence number can be
// chosen: without one no next screen could find it.
class ZuvaAgreementSelectorPresenter : public AppBasePresenter {
public:
    using PaymentOptions = ZuvaAgreementSelectorViewBuilder::PaymentOptions;

    ZuvaAgreementSelectorPresenter();
    ~ZuvaAgreementSelectorPresenter() override;

    std::shared_ptr<ZuvaAgreementSelectorViewController> viewController() const;

    // Getters alone: the load pass fills the contracts and its error, and the
    // choice (number, option and tile) is set only by a tap on a tile, so that
    // Next always opens what the ticked tile says. The tile is held weakly: it
    // is the stack's, and a rebuilt page drops it.
    std::shared_ptr<ErrorEntity> errorEntity() const { return errorEntity_; }
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& subscriptionContractEntity() const {
        return subscriptionContractEntity_;
    }
    const std::vector<rizirara::SubscriptionContractEntity::Contract>& eligibleContracts() const {
        return eligibleContracts_;
    }
    std::optional<int> sequenceNumber() const { return sequenceNumber_; }
    std::optional<PaymentOptions> selectedOption() const { return selectedOption_; }
    std::shared_ptr<ContractPaymentOptionsView> selectedOptionView() const { return selectedOptionView_.lock(); }
    // The footer's Next button, handed over by the view builder.
    std::shared_ptr<platform::Button> nextButton;

    void presentScene() override;
    // The one load of the group, with no step of its own: it only stores its
    // answer, and nothing else starts it.
    void callAPI();
    void router(const std::vector<rizirara::SubscriptionContractEntity::Contract>& contracts);
    // A tile of the contract with that sequence number was tapped. The tile's
    // recogniser hands in the tile and the number its section is tagged with
    // when built, so the section is not looked up again from the tapped view
    // (by its tag, through its parent), and a tap outside any section cannot
    // keep a former number.
    void paymentOptionSelected(const std::shared_ptr<ContractPaymentOptionsView>& tile, int sequenceNumber);
    void cancelClicked();
    void nextClicked();
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportSelectAgreementsDisplayed();
    // Spelled as a word (no stray capital): nothing outside this program
    // calls it by name.
    void reportNextClickedAnalytics();

    // Tests hand in their own; otherwise each load asks a new interactor for the current line.
    void setContractInteractor(std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor);

private:
    std::shared_ptr<ZuvaAgreementSelectorPresenter> self();
    void loadingEnded(LoadPass pass);
    void popCurrentAndPushNewStoryboard(const std::string& storyboard, int sequenceNumber);
    // The screen of the option for the chosen contract, its sequence number set; none when it cannot be made.
    std::shared_ptr<platform::ViewController> nextScreen(PaymentOptions option) const;
    void reset();

    std::shared_ptr<rizirara::SubscriptionContractEntity> subscriptionContractEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::vector<rizirara::SubscriptionContractEntity::Contract> eligibleContracts_;
    std::optional<int> sequenceNumber_;
    std::weak_ptr<ContractPaymentOptionsView> selectedOptionView_;
    std::optional<PaymentOptions> selectedOption_;
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> contractInteractor_;
    // The sections have been built on this screen at least once.
    bool optionsShown_ = false;
};

} // namespace veltro
