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

class ZuvaViewAgreementsViewController;
class ZuvaViewAgreementsViewManager;

// The view-agreements presenter: every appearance loads the line's contracts
// and has the view manager lay them out; a document link opens the viewer
// for its contract, a Cancel of a pending agreement its cancellation (each
// one screen per tap).
class ZuvaViewAgreementsPresenter : public AppBasePresenter {
public:
    ZuvaViewAgreementsPresenter();
    ~ZuvaViewAgreementsPresenter() override;

    std::shared_ptr<ZuvaViewAgreementsViewController> viewController() const;
    // The view manager and the contracts are read-only from outside: a load's
    // answer replaces both together, so the manager lays out the contracts it
    // was made for and never those of another load.
    const std::shared_ptr<ZuvaViewAgreementsViewManager>& zuvaViewAgreementsViewManager() const {
        return zuvaViewAgreementsViewManager_;
    }
    const std::optional<std::string>& contractID() const { return contractID_; }
    void setContractID(std::optional<std::string> id) { contractID_ = std::move(id); }
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& subscriptionContractEnity() const {
        return subscriptionContractEnity_;
    }

    void presentScene() override;
    void getSubscriptionContract(rizirara::ShowStatusBlock showStatusBlock);
    // Opens the document of contractID().
    void launchViewAgreements();
    // Opens the cancellation of the pending agreement of that lease. The
    // block's Cancel hands in its contract's sequence number itself rather
    // than this reading it from the button's tag (a pending agreement without
    // its number shows no Cancel at all).
    void cancelClicked(int sequenceNumber);
    void reportZuvaViewAgreementsAnalytics();

    // Tests hand in their own; otherwise each load asks a new interactor for the current line.
    void setContractInteractor(std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor);

private:
    std::shared_ptr<ZuvaViewAgreementsPresenter> self();
    void pushGuarded(const std::string& action, std::function<std::shared_ptr<platform::ViewController>()> make);

    std::shared_ptr<ZuvaViewAgreementsViewManager> zuvaViewAgreementsViewManager_;
    std::optional<std::string> contractID_;
    std::shared_ptr<rizirara::SubscriptionContractEntity> subscriptionContractEnity_;
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> contractInteractor_;
};

} // namespace veltro
