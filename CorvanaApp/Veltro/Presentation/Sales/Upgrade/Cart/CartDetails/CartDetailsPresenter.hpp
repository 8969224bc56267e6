#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class DispatchGroup;
} // namespace platform
namespace rizirara {
class AccountEntity;
class CartDetailsEntity;
class CurrentDeviceContent;
class DevicePaymentOptionContent;
class UpgradeSummaryContent;
} // namespace rizirara

namespace veltro {

class CartDetailsViewController;
class CartDetailsViewManager;
class ErrorEntity;

// The cart details page in its mode: the current cart, the cart priced with
// one financing offer, or the cart of the order just placed. Every appearance
// and every segment change is one load pass in two stages: first the cart
// (fetched only for an offer) and the upgrade content page, then the account
// and the device payment-option content; then a new page builder lays out the
// page, in cart mode after asking whether the cart must carry a financing
// offer. A pass that ends without a cart or without the page's texts shows an
// error, never an empty page. The page changes nothing; OK closes it.
// It takes no row taps: the page lays its own stack, with no list-row table
// whose taps it would answer, and a row tap here would do nothing anyway.
class CartDetailsPresenter : public SalesBasePresenter, public SalesFlowCoordinator {
public:
    const std::shared_ptr<rizirara::UpgradeSummaryContent>& upgradeSummaryContent() const { return upgradeSummaryContent_; }
    const std::shared_ptr<rizirara::CurrentDeviceContent>& currentDeviceContent() const { return currentDeviceContent_; }
    const std::optional<rizirara::CartContentEntity::ComponentProperties>& cartContentEntity() const {
        return cartContentEntity_;
    }
    const std::shared_ptr<rizirara::CartDetailsEntity>& cartDetailsEntity() const { return cartDetailsEntity_; }
    const std::optional<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>>& devicePaymentOptionsContent()
        const {
        return devicePaymentOptionsContent_;
    }
    const std::shared_ptr<rizirara::AccountEntity>& accountEntity() const { return accountEntity_; }
    const std::shared_ptr<ErrorEntity>& aemError() const { return aemError_; }
    const std::shared_ptr<ErrorEntity>& cartSummaryError() const { return cartSummaryError_; }
    const std::shared_ptr<ErrorEntity>& devicePaymentOptionsError() const { return devicePaymentOptionsError_; }

    std::shared_ptr<CartDetailsViewController> viewController() const;
    // The builder of the last build (its cards may still be coming in); none before the first.
    const std::shared_ptr<CartDetailsViewManager>& viewManager() const { return viewManager_; }

    // A whole load pass; the screen calls it on every appearance and segment change.
    void presentScene() override;
    // The page's OK button: closes the page, once per tap.
    void okButtonClicked(const std::shared_ptr<platform::Button>& button = nullptr);
    // The page view of the mode, for the shared cart's products.
    void reportAnalytics();
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    // The analytics page name of the mode; empty without a screen.
    std::string getPageName() const;

    bool isKindOf(std::string_view className) const override;

private:
    // The stages and loads are private, not overridable, and the loaded values
    // read-only, with no setters: they are steps of one load pass, filling that
    // pass's values, and a load or a value from outside would build a page no
    // pass loaded.
    std::shared_ptr<CartDetailsPresenter> self();
    void callAPIs();
    void firstStageEnded(LoadPass pass);
    void getNewDeviceInfo(LoadPass pass);
    void build(LoadPass pass);
    void getAccount(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getAemContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getFinancingOfferDetails(const std::string& offerID, platform::DispatchGroup group, LoadPass pass,
                                  rizirara::ShowStatusBlock status);
    void getDevicePaymentOptionContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void reset();
    using ErrorSlot = std::shared_ptr<ErrorEntity> CartDetailsPresenter::*;
    std::function<void(std::shared_ptr<ErrorEntity>)> failureOf(LoadPass pass, std::function<void()> leave, ErrorSlot slot);

    std::shared_ptr<rizirara::UpgradeSummaryContent> upgradeSummaryContent_;
    std::shared_ptr<ErrorEntity> aemError_;
    // Kept from the last load that delivered them.
    std::shared_ptr<rizirara::CurrentDeviceContent> currentDeviceContent_;
    std::optional<rizirara::CartContentEntity::ComponentProperties> cartContentEntity_;
    std::shared_ptr<rizirara::CartDetailsEntity> cartDetailsEntity_;
    std::shared_ptr<ErrorEntity> cartSummaryError_;
    std::optional<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>> devicePaymentOptionsContent_;
    std::shared_ptr<ErrorEntity> devicePaymentOptionsError_;
    std::shared_ptr<rizirara::AccountEntity> accountEntity_;
    std::shared_ptr<CartDetailsViewManager> viewManager_;
};

} // namespace veltro
