#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DispatchGroup;
}
namespace rizirara {
class SalesDeviceAgreementOptionsEntity;
}

namespace veltro {

class CartViewAgreementsViewController;
class ErrorEntity;
class IdentifiedViewTapGestureRecognizer;

// The checkout's device agreements. One load pass fetches the cart's
// agreement options and the cart page texts together; a failure of either is
// shown and the list closes after it. A row's tap downloads that agreement's
// document, the screen taking no input meanwhile, and opens it in the
// agreement viewer ("LoanAgreements"); one download at a time, so a double
// click downloads once. A failed download is shown and the list stays. OK
// closes the list.
class CartViewAgreementsPresenter : public AppBasePresenter {
public:
    std::shared_ptr<CartViewAgreementsViewController> viewController() const;

    const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>& deviceAgreementOptions() const {
        return deviceAgreementOptions_;
    }
    const std::optional<rizirara::CartContentEntity::ComponentProperties>& cartContentEntity() const {
        return cartContentEntity_;
    }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }

    void presentScene() override;
    // The document of one agreement (its full id, "_PPOIB" included), then
    // the viewer; `done` runs once the download answered.
    void displayDeviceAgreement(const std::string& commerceItemId, std::function<void()> done = {});
    void okButtonClicked();
    // A row's tap: its recogniser carries the agreement's id.
    void viewAgreement(const IdentifiedViewTapGestureRecognizer& sender);

private:
    // callAPI() and the options load are private: they belong to the load pass
    // that presentScene() begins, and a load started from outside would be
    // counted by no pass.
    std::shared_ptr<CartViewAgreementsPresenter> self();
    void callAPI();
    void getDeviceAgreementOptions(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void passEnded(LoadPass pass);
    void showViewer(const std::filesystem::path& file);
    void reset();

    std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity> deviceAgreementOptions_;
    std::optional<rizirara::CartContentEntity::ComponentProperties> cartContentEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
};

} // namespace veltro
