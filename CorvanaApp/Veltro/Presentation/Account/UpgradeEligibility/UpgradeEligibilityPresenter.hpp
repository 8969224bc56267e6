#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>

namespace veltro {

class UpgradeEligibilityViewController;

// Fills the early-upgrade explanation from the line its opener chose, then
// has the sheet show it. It loads nothing.
class UpgradeEligibilityPresenter : public AppBasePresenter {
public:
    // The screen, when it is the upgrade-eligibility screen.
    std::shared_ptr<UpgradeEligibilityViewController> viewController() const;

    // Fills the texts, then runs the screen's show callback.
    void presentScene() override;
    // The heading with the line's number, the turn-in row when the line may
    // turn its device in for a known amount (hidden otherwise), the buy-out
    // row and the options text. Nothing without the screen.
    virtual void setLabels();
};

} // namespace veltro
