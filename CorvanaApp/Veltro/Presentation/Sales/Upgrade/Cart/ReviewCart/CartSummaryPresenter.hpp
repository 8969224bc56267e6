#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class DispatchGroup;
} // namespace platform
namespace rizirara {
class DevicePaymentOptionContent;
class LumoraContentEntity;
class UpgradeEligibilityInfoEntity;
class UpgradeSummaryContent;
} // namespace rizirara

namespace veltro {

class CartSummaryViewController;
class ErrorEntity;

// The review cart. Each appearance (and each removal) is one load pass: first
// whether the reservation programme is live, then together the cart details
// (into the shared cart), the page content, the payment-option texts, the
// lines' eligibility and, while the programme is live, the account's
// reservations and the programme's texts. A failure of any of these but the
// reservations is the pass's one error: it is shown once and closes the
// screen. Otherwise the page is built: the empty cart, a cart with errors,
// or the cart priced for a subprime customer or not; then the page is
// reported. Remove and edit ask first and remove the package; removing
// reloads, editing starts shopping again for the package's line. Checkout,
// Continue shopping, a confirmed removal and the totals box run through the
// tap guard: one tap, one step.
class CartSummaryPresenter : public SalesBasePresenter, public SalesFlowCoordinator {
public:
    static constexpr const char* kMessageViewNib = "MessageView";

    std::shared_ptr<CartSummaryViewController> viewController() const;

    // --- What the view manager and the actions read ---
    std::map<int, rizirara::CartDetailsEntity::Package>& packageInfo() { return packageInfo_; }
    const std::optional<rizirara::CartContentEntity::ComponentProperties>& cartContentEntity() const {
        return cartContentEntity_;
    }
    const std::shared_ptr<rizirara::UpgradeSummaryContent>& upgradeSummaryContent() const { return upgradeSummaryContent_; }
    const std::optional<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>>& devicePaymentOptionsContent()
        const {
        return devicePaymentOptionsContent_;
    }
    const std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity>& upgradeEligibilityInfoEntity() const {
        return upgradeEligibilityInfoEntity_;
    }
    std::optional<bool> hasReservation() const { return hasReservation_; }
    const std::shared_ptr<rizirara::LumoraContentEntity>& lumoraContent() const { return lumoraContent_; }
    std::optional<bool> isLumoraLive() const { return isLumoraLive_; }

    void presentScene() override;

    // --- Taps ---
    void continueShoppingClicked();
    void cancelButtonClicked();
    void checkoutButtonClicked();
    void handleQuorvel();
    void displayCartDetails();
    // The row's index is the sender's tag. No control of the review cart
    // calls editButtonClicked yet: its package rows carry the remove button
    // alone, so an edit (remove, then shop again for the line) has no trigger.
    void editButtonClicked(const platform::Button& sender);
    void deleteButtonClicked(const platform::Button& sender);
    // The confirmation of a removal or an edit, before the removal is asked for.
    void reportYesAction(const std::string& actionName, const std::string& packageId);

    bool isKindOf(std::string_view className) const override;

private:
    // The loads, the reset and the steps of a removal are private: each load
    // belongs to the load pass that presentScene() begins, so one started from
    // outside would be counted by no pass, a reset from outside would empty
    // what a pass is filling, and a removal must come from its confirmed
    // dialog, behind the tap guard.
    std::shared_ptr<CartSummaryPresenter> self();
    void checkLumoraStatus();
    void callAPIs(LoadPass pass);
    void getCartDetails(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getDevicePaymentOptionContent(platform::DispatchGroup group, LoadPass pass,
                                       rizirara::ShowStatusBlock showStatusBlock);
    void getupgradeEligibilityInfo(platform::DispatchGroup group, LoadPass pass,
                                   rizirara::ShowStatusBlock showStatusBlock);
    void hasReservations(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getLumoraAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    // The failure of a load: the pass's error; reported under the page's name when `report`.
    std::function<void(std::shared_ptr<ErrorEntity>)> failureOf(LoadPass pass, bool report, std::function<void()> leave);
    void passEnded(LoadPass pass);
    void build(LoadPass pass, bool isEmptyCart, bool isCustomerSubprime);
    void reset();

    void openPackage(const platform::Button& sender, bool isEdit);
    void displayDialogAndDeletePackage(bool isEdit, const std::string& message, const std::string& packageId,
                                       const std::optional<std::string>& ptn);
    void deletePackage(bool isEdit, const std::string& packageId, const std::optional<std::string>& ptn,
                       std::function<void()> done);
    void openChooseNewDevice(const std::optional<std::string>& ptn, std::function<void()> done);
    void showInternalError();

    // --- Analytics ---
    void reportAnalytics(bool isEmpty);
    void addedToCartAnalytics();
    void clickedQuorvelAnalytics(const std::string& id);
    std::string reviewCartPageName() const;
    std::string productString(const std::string& packageId);

    std::map<int, rizirara::CartDetailsEntity::Package> packageInfo_;
    std::optional<rizirara::CartContentEntity::ComponentProperties> cartContentEntity_;
    std::shared_ptr<rizirara::UpgradeSummaryContent> upgradeSummaryContent_;
    std::optional<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>> devicePaymentOptionsContent_;
    std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity> upgradeEligibilityInfoEntity_;
    std::optional<bool> hasReservation_;
    std::shared_ptr<rizirara::LumoraContentEntity> lumoraContent_;
    std::optional<bool> isLumoraLive_;
    std::shared_ptr<ErrorEntity> errorEntity_;
};

} // namespace veltro
