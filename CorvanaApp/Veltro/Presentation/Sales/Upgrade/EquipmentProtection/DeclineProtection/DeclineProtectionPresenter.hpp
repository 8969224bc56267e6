#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rizirara {
class LookupServiceEntity;
}

namespace veltro {

class DeclineProtectionViewController;

// Builds the decline page from its screen's inputs (nothing without the
// services or the content) and reports it on every appearance. Keeping
// protection writes the option picked on the offer into the shopping session
// and moves the flow on; a pick that is none of the services shows the
// internal error and leaves the session as it is. Going on without protection
// empties the session's protection and moves the flow on; the pick stays, so
// the customer may come back and keep it after all. Both buttons and the
// close button run through the tap guard, and the flow takes one step per tap.
class DeclineProtectionPresenter : public SalesBasePresenter, public SalesFlowCoordinator {
public:
    using Services = std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>;

    std::shared_ptr<DeclineProtectionViewController> viewController() const;

    void presentScene() override;
    void buildDeclineProtection();
    // The accept button's tap.
    void continueWithProtection();
    // The decline button's tap.
    void contiueWithOutProtection();
    // The close button: back to the offer.
    void dismissView();
    // Appends the service of that SOC SKU to the session's protection; false
    // when no service has it.
    bool setService(const Services& lookUpService, const std::string& serviceSOCSKU);
    bool isKindOf(std::string_view className) const override;

private:
    void reportAnalytics();
    void reportContinueWithProtection();
    void reportContinueWithoutProtection();
    void reportProtectionAction(std::string_view pageFormat, std::string_view actionName);
};

} // namespace veltro
