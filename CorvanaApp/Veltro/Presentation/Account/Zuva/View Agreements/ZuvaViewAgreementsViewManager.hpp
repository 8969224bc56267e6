#pragma once

#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"

#include <memory>
#include <vector>

namespace veltro {

class ListRowDisclaimerCell;
class ZuvaViewAgreementsPresenter;

// Lays out the agreements of the line in the screen's stack, from an emptied
// stack: per contract, in the server's order, the block of its pending
// installment agreement (with Cancel when the server allows it and the
// contract has a number to cancel by), then the block of its current
// agreement with the link to its document.
class ZuvaViewAgreementsViewManager {
public:
    explicit ZuvaViewAgreementsViewManager(const std::shared_ptr<ZuvaViewAgreementsPresenter>& presenter);

    void displayCells();
    void setupPendingAgreementView(const rizirara::SubscriptionContractEntity::Contract& contract);
    void setupCurrentAgreementView(const rizirara::SubscriptionContractEntity::Contract& contract);

private:
    // Held weakly: the presenter owns the manager.
    std::weak_ptr<ZuvaViewAgreementsPresenter> presenter_;
    // The document links' cells, which run the taps on their text.
    std::vector<std::shared_ptr<ListRowDisclaimerCell>> links_;
};

} // namespace veltro
