#pragma once

#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform {
class View;
}
namespace rizirara {
class DevicesContentEntity;
class UpgradeEligibilityInfoEntity;
} // namespace rizirara
namespace veltroui {
class ListRowTableViewCell01;
class MessageView;
} // namespace veltroui

namespace veltro {

class CartSummaryPresenter;
class CartSummaryView;
class CartSummaryViewController;
class ListRowThreeLabelTableViewCell;
class TwoButtonsTableViewCell;

// Lays out the review cart once: the cart page (header, the finance
// disclaimer for a subprime customer, the cart's error notice, the totals
// box, one row per package, the reservation notice, Continue shopping;
// Cancel and Checkout in the bottom bar, Checkout disabled while the cart
// reports errors) or the empty cart (its header, the reservation notice;
// Cancel and the shop button below). Each section is built on first use and
// kept; a section whose nib does not load is left out. Every tap goes to the
// presenter; the taps' closures reach it weakly.
class CartSummaryViewManager {
public:
    CartSummaryViewManager(std::shared_ptr<CartSummaryPresenter> presenter,
                           std::shared_ptr<CartSummaryViewController> viewController,
                           rizirara::CartContentEntity::ComponentProperties aemContent,
                           std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity> upgradeEligibilityInfo);

    void build(bool isEmptyCart, bool isCustomerSubprime = false);

    const std::shared_ptr<CartSummaryPresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<CartSummaryViewController>& viewController() const { return viewController_; }
    const rizirara::CartContentEntity::ComponentProperties& cartContent() const { return cartContent_; }
    const std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity>& upgradeEligibilityInfo() const {
        return upgradeEligibilityInfo_;
    }

    // --- The sections, built on first read ---
    std::shared_ptr<ListRowThreeLabelTableViewCell> header();
    // The totals: filled from the shared cart whether or not the checkout
    // page's content came (that content only titles the two monthly amounts
    // of a cart that pays off its earlier device).
    std::shared_ptr<CartSummaryView> cartSummaryView();
    std::shared_ptr<TwoButtonsTableViewCell> checkoutButtons();
    std::shared_ptr<veltroui::ListRowTableViewCell01> financeDisclaimerView();
    std::shared_ptr<veltroui::MessageView> cartErrorView();
    std::shared_ptr<veltroui::MessageView> lumoraReservationView();
    std::shared_ptr<TwoButtonsTableViewCell> emptyCartButtons();
    std::shared_ptr<veltroui::MessageView> continueShoppingButton();
    // Assigning replaces the section; assigning none leaves it built without a view.
    void setHeader(std::shared_ptr<ListRowThreeLabelTableViewCell> view) { header_ = std::move(view); }
    void setCartSummaryView(std::shared_ptr<CartSummaryView> view) { cartSummaryView_ = std::move(view); }
    void setCheckoutButtons(std::shared_ptr<TwoButtonsTableViewCell> view) { checkoutButtons_ = std::move(view); }
    void setFinanceDisclaimerView(std::shared_ptr<veltroui::ListRowTableViewCell01> view) { financeDisclaimerView_ = std::move(view); }
    void setCartErrorView(std::shared_ptr<veltroui::MessageView> view) { cartErrorView_ = std::move(view); }
    void setLumoraReservationView(std::shared_ptr<veltroui::MessageView> view) { lumoraReservationView_ = std::move(view); }
    void setEmptyCartButtons(std::shared_ptr<TwoButtonsTableViewCell> view) { emptyCartButtons_ = std::move(view); }
    void setContinueShoppingButton(std::shared_ptr<veltroui::MessageView> view) { continueShoppingButton_ = std::move(view); }

private:
    void addFinanceDisclaimerView();
    void addCartErrorView();
    void addCartReviewView();
    void addDevicesOnCart();
    std::shared_ptr<platform::View> createDeviceView(rizirara::CartDetailsEntity::Package::PackageType packageType,
                                                     const std::string& deviceId,
                                                     const std::shared_ptr<rizirara::DevicesContentEntity>& content, int index,
                                                     const std::string& servicesText, const std::string& contractType,
                                                     const std::optional<std::string>& ptn);
    void addContinueButton();
    void addCheckOutButtons();
    void addEmptyCartButtons();
    bool showLumoraReservationView();
    std::shared_ptr<TwoButtonsTableViewCell> makeTwoButtons(const std::string& rightTitle, bool checkout);

    const std::shared_ptr<CartSummaryPresenter> presenter_;
    const std::shared_ptr<CartSummaryViewController> viewController_;
    const rizirara::CartContentEntity::ComponentProperties cartContent_;
    const std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity> upgradeEligibilityInfo_;

    std::optional<std::shared_ptr<ListRowThreeLabelTableViewCell>> header_;
    std::optional<std::shared_ptr<CartSummaryView>> cartSummaryView_;
    std::optional<std::shared_ptr<TwoButtonsTableViewCell>> checkoutButtons_;
    std::optional<std::shared_ptr<veltroui::ListRowTableViewCell01>> financeDisclaimerView_;
    std::optional<std::shared_ptr<veltroui::MessageView>> cartErrorView_;
    std::optional<std::shared_ptr<veltroui::MessageView>> lumoraReservationView_;
    std::optional<std::shared_ptr<TwoButtonsTableViewCell>> emptyCartButtons_;
    std::optional<std::shared_ptr<veltroui::MessageView>> continueShoppingButton_;
};

} // namespace veltro
