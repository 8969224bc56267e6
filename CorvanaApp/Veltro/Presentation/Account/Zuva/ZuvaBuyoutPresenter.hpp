#pragma once

#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentPresenter.hpp"

#include <memory>

namespace rizirara {
class BuyoutInfoEntity;
class SubscriptionContractEntity;
class SubscriptionContractInteractorProtocol;
} // namespace rizirara

namespace veltro {

class ZuvaBuyoutViewController;
class ZuvaBuyoutViewManager;

// The lease buyout screen's presenter: every appearance reloads the payment
// form's data with the line's device contracts and the lease's buyout
// figures, then builds the screen; Continue pays the whole amount due.
// Without a lease sequence number there are no figures to ask for: the
// screen shows the load error and leaves.
class ZuvaBuyoutPresenter : public BasePaymentPresenter {
public:
    ZuvaBuyoutPresenter();
    ~ZuvaBuyoutPresenter() override;

    // The screen as the base reads it. A C++ override of a shared pointer
    // cannot narrow its return type to the buyout screen, so the buyout
    // screen has a getter of its own.
    std::shared_ptr<BasePaymentViewController> viewController() const override;
    std::shared_ptr<ZuvaBuyoutViewController> zuvaBuyoutViewController() const;

    void presentScene() override;
    // One loading pass; the screen is built when every load has answered.
    void callAPI();
    void cancelClicked();
    void agreeClicked();
    void reset();
    void manageRightButton() override;
    void reportBuyoutPageDisplayed();
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);

    const std::shared_ptr<rizirara::SubscriptionContractEntity>& subscriptionContractEntity() const {
        return subscriptionContractEntity_;
    }
    const std::shared_ptr<rizirara::BuyoutInfoEntity>& buyoutInfoEntity() const { return buyoutInfoEntity_; }
    std::shared_ptr<ZuvaBuyoutViewManager> viewManager();
    // The screen's Continue button, handed over by the view manager.
    std::shared_ptr<platform::Button> authorizeButton;

    // Tests hand in their own; otherwise each load asks a new interactor for the current line.
    void setContractInteractor(std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor);

private:
    std::shared_ptr<ZuvaBuyoutPresenter> self();
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> contractInteractor() const;
    // The two loads of callAPI(). Private: each enters the group of a load
    // pass that callAPI() begins and waits on, and called alone its answer
    // would reach no build.
    void getContractInfo(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getBuyoutInfo(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void loadingEnded(LoadPass pass);

    std::shared_ptr<rizirara::SubscriptionContractEntity> subscriptionContractEntity_;
    std::shared_ptr<rizirara::BuyoutInfoEntity> buyoutInfoEntity_;
    std::shared_ptr<ZuvaBuyoutViewManager> viewManager_;
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> contractInteractor_;
};

} // namespace veltro
