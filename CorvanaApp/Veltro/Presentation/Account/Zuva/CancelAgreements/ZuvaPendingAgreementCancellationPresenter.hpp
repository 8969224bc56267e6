#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class SubscriptionContractEntity;
class SubscriptionContractInteractorProtocol;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class ZuvaPendingAgreementCancellationViewController;

// The cancellation's presenter. Every appearance loads the line's contracts
// and asks about the contract of the screen's sequence number, but only when
// its installment agreement is pending and may be cancelled: any other
// number (a stale or made-up link) is the internal error, and the screen
// leaves. Yes cancels once; the alert that follows closes the screen.
class ZuvaPendingAgreementCancellationPresenter : public AppBasePresenter {
public:
    ZuvaPendingAgreementCancellationPresenter();
    ~ZuvaPendingAgreementCancellationPresenter() override;

    std::shared_ptr<ZuvaPendingAgreementCancellationViewController> viewController() const;
    // Read-only from outside: the contracts and the device name are what the
    // last load found, and Yes cancels the agreement they were shown for.
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& subscriptionContractEnity() const {
        return subscriptionContractEnity_;
    }
    // The device named in the question and the success message (a generic
    // name when the contract has none).
    const std::optional<std::string>& deviceName() const { return deviceName_; }

    void presentScene() override;
    void getSubscriptionContract();
    void noClicked();
    void yesClicked();
    void reportNOCLickedAnalytics();
    void reportYesClickedAnalytics();

    // Tests hand in their own; otherwise each call asks a new interactor for the current line.
    void setContractInteractor(std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor);

private:
    std::shared_ptr<ZuvaPendingAgreementCancellationPresenter> self();
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> contractInteractor() const;
    void showContracts(LoadPass pass, std::shared_ptr<rizirara::SubscriptionContractEntity> entity);
    void showCancelled();

    std::shared_ptr<rizirara::SubscriptionContractEntity> subscriptionContractEnity_;
    std::optional<std::string> deviceName_;
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> contractInteractor_;
};

} // namespace veltro
