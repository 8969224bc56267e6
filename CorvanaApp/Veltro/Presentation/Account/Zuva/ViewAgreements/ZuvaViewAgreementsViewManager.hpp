#pragma once

#include "Platform/Dispatch/SlicedWork.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"

#include <memory>
#include <vector>

namespace platform {
class View;
}

namespace veltro {

class ListRowDisclaimerCell;
class ZuvaViewAgreementsPresenter;

// Lays out the agreements of the line in the screen's stack, from an emptied
// stack: per contract, in the server's order, the block of its pending
// installment agreement (with Cancel when the server allows it and the
// contract has a number to cancel by), then the block of its current
// agreement with the link to its document. The layout starts at the main
// queue's next turn and goes a few contracts at a time (`platform::SlicedWork`),
// so the window keeps answering while a line of many contracts is laid out; a
// new layout stops what is left of the one before.
class ZuvaViewAgreementsViewManager : public std::enable_shared_from_this<ZuvaViewAgreementsViewManager> {
public:
    explicit ZuvaViewAgreementsViewManager(const std::shared_ptr<ZuvaViewAgreementsPresenter>& presenter);

    void displayCells();
    // Whether contracts of the last layout are still to be laid out.
    bool isLayingOut() const { return building_.isRunning(); }
    void setupPendingAgreementView(const rizirara::SubscriptionContractEntity::Contract& contract);
    void setupCurrentAgreementView(const rizirara::SubscriptionContractEntity::Contract& contract);

private:
    // Held weakly: the presenter owns the manager. No accessors: the rows'
    // taps were wired to the presenter the manager was made with, and another
    // one set later would lay out rows that report to the first.
    std::weak_ptr<ZuvaViewAgreementsPresenter> presenter_;
    // The document links' cells, which run the taps on their text.
    std::vector<std::shared_ptr<ListRowDisclaimerCell>> links_;
    // The rows of the layout before, off the page, let go a few a step.
    std::vector<std::shared_ptr<platform::View>> leaving_;
    platform::SlicedWork building_;
};

} // namespace veltro
