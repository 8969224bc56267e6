#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace rizirara {
class LoanContractEntity;
class SubscriptionContractEntity;
class SubscriptionContractInteractorProtocol;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class ZuvaInstallmentAgreementViewController;

// The installment agreement's presenter: every appearance loads the line's
// contracts and the lease's loan contract side by side and builds the
// agreement page; Agree signs the loan contract once and turns the page into
// its confirmation; the terms link downloads the loan's document and shows it
// in the agreement viewer. A screen opened without a lease has nothing to
// show: the internal error, and the screen leaves.
class ZuvaInstallmentAgreementPresenter : public AppBasePresenter {
public:
    ZuvaInstallmentAgreementPresenter();
    ~ZuvaInstallmentAgreementPresenter() override;

    std::shared_ptr<ZuvaInstallmentAgreementViewController> viewController() const;

    const std::shared_ptr<rizirara::SubscriptionContractEntity>& subscriptionContractEntity() const {
        return subscriptionContractEntity_;
    }
    const std::shared_ptr<rizirara::LoanContractEntity>& loanContractEntity() const { return loanContractEntity_; }
    // The failure of the last load; nothing when both loads answered.
    std::shared_ptr<ErrorEntity> errorEntity() const { return errorEntity_; }
    std::optional<int> sequenceNumber() const { return sequenceNumber_; }
    void setSequenceNumber(std::optional<int> number) { sequenceNumber_ = number; }

    void presentScene() override;
    void callAPI(bool confirmation);
    void agreeTapped();
    void getTermsAndConditions();
    void cancelTapped();
    void okTapped();
    // Agree can be used whenever the agreement page is shown.
    void enableRightButton();
    void reportInstallmentAgreementConfirmationAnalytics();
    void reportCancelInstallmentAgreementAnalytics();
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);

    // Tests hand in their own; otherwise each call asks a new interactor for the current line.
    void setContractInteractor(std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor);

private:
    std::shared_ptr<ZuvaInstallmentAgreementPresenter> self();
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> contractInteractor() const;
    void getContractInfo(platform::DispatchGroup group, LoadPass pass);
    void getLoanContractInfo(int sequenceNumber, platform::DispatchGroup group, LoadPass pass);
    void keepError(LoadPass pass, std::shared_ptr<ErrorEntity> error);
    void loadingEnded(LoadPass pass, bool confirmation);
    void display(bool confirmation);
    void showDocument(const std::filesystem::path& file);
    void tapFailed(const std::shared_ptr<ErrorEntity>& error, std::function<void()> done);
    void reset();

    std::shared_ptr<rizirara::SubscriptionContractEntity> subscriptionContractEntity_;
    std::shared_ptr<rizirara::LoanContractEntity> loanContractEntity_;
    std::optional<int> sequenceNumber_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> contractInteractor_;
};

} // namespace veltro
