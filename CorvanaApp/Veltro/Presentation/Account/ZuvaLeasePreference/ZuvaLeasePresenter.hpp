#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>

namespace rizirara {
class SubscriptionContractInteractorProtocol;
class ZuvaLeaseInteractor;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class ZuvaLeaseViewController;

// The lease preference's presenter: every appearance loads the line's
// contracts from the gateway and builds the page; an option tap becomes the
// pick, and Save may be used while some contract's stored preference differs
// from it; Save stores the pick once and the confirmation closes the screen.
// A refusal with the code "345" counts as saved.
class ZuvaLeasePresenter : public AppBasePresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    using ZuvaPreference = rizirara::SubscriptionContractEntity::ZuvaPreference;
    static constexpr const char* BYPASS_ERROR_CODE = "345";

    ZuvaLeasePresenter();
    ~ZuvaLeasePresenter() override;

    std::shared_ptr<ZuvaLeaseViewController> viewController() const;
    // Read-only from outside: the pick changes only by an option tap, which also
    // sets Save, and the contracts only by a load; set from outside, Save would
    // not follow them.
    std::optional<ZuvaPreference> newPreference() const { return newPreference_; }
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& subscriptionContractEntity() const {
        return subscriptionContractEntity_;
    }

    void presentScene() override;
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The two preferences are the choices; the description and Save are not.
    bool answers(const veltroui::ListRowItem& item) const override;
    // Whether Save may be used: some contract's stored preference differs from the pick.
    bool saveAllowed() const;
    void updateButton();
    void updateSaveButton(bool enabled);
    void saveZuvaLeasePreference();
    void showSavedMessage();
    void reportZuvaOwnershipClick();
    void reportZuvaOwnershipPageDisplay();
    void reportZuvaInterestedClick();
    void reportZuvaNotInterestedClick();
    void reportZuvaLeaseSave();
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);

    // Tests hand in their own; otherwise each call asks a new interactor.
    void setContractInteractor(std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor);
    void setLeaseInteractor(std::shared_ptr<rizirara::ZuvaLeaseInteractor> interactor);

private:
    std::shared_ptr<ZuvaLeasePresenter> self();
    void saveFailed(const std::shared_ptr<ErrorEntity>& error, std::function<void()> done);

    std::optional<ZuvaPreference> newPreference_;
    std::shared_ptr<rizirara::SubscriptionContractEntity> subscriptionContractEntity_;
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> contractInteractor_;
    std::shared_ptr<rizirara::ZuvaLeaseInteractor> leaseInteractor_;
};

} // namespace veltro
