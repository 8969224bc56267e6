#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectStackView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class GestureRecognizer;
class SegmentedControl;
} // namespace platform
namespace rizirara {
class AccountEntity;
class DevicePaymentOptionContent;
class NewDeviceContent;
class SalesItemEntity;
class UpgradeSummaryContent;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class PricingOptionsViewController;
class PricingOptionsViewManager;

// The pricing options of the sales flow: how the customer pays for the
// device picked on the product page (one card per contract pricing of the
// session's item) and, when a line is added, whether a number is brought
// from another carrier. One load pass asks for the account, the page texts
// with the checkout texts and the payment options' texts at once, and for the
// item with its prices once the account has answered (its corporate id prices
// the item); a failure of any but the account is shown and closes the screen.
// The pass runs when the view has loaded and again when the port-in choice
// changes; the chosen option and the port-in choice stay. Continue writes the
// chosen pricing (only ever one of the cards shown) and the port-in choice
// into the shopping session and asks the flow for its next step, once per tap.
class PricingOptionsPresenter : public SalesBasePresenter,
                                public SalesFlowCoordinator,
                                public SingleSelectStackDelegate {
public:
    PricingOptionsPresenter();

    std::shared_ptr<PricingOptionsViewController> viewController() const;
    // Made on first use and kept for the life of the screen.
    std::shared_ptr<PricingOptionsViewManager> viewManager();

    // --- State ---
    // The loaded values, the pass's error and the port-in choice are
    // read-only here, with no setters: a load pass clears and
    // fills the first ones, and only the port-in control changes the choice,
    // reloading the prices it decides; set from outside they would lay out or
    // order a price no pass loaded.
    const std::shared_ptr<rizirara::SalesItemEntity>& salesItemEntity() const { return salesItemEntity_; }
    const std::shared_ptr<rizirara::AccountEntity>& accountEntity() const { return accountEntity_; }
    const std::shared_ptr<rizirara::NewDeviceContent>& aemContent() const { return aemContent_; }
    const std::shared_ptr<rizirara::UpgradeSummaryContent>& upgradeSummaryContent() const {
        return upgradeSummaryContent_;
    }
    const std::optional<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>>&
    devicePaymentOptionsContent() const {
        return devicePaymentOptionsContent_;
    }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::optional<std::string>& selectedOptionID() const { return selectedOptionID_; }
    void setSelectedOptionID(std::optional<std::string> id) { selectedOptionID_ = std::move(id); }
    bool portInIntent() const { return portInIntent_; }
    std::shared_ptr<platform::Button> continueButton() const { return continueButton_.lock(); }
    void setContinueButton(const std::shared_ptr<platform::Button>& button) { continueButton_ = button; }

    // --- Loads ---
    // A load pass with the session's item; without one nothing is loaded.
    void presentScene() override;
    virtual void callAPI();
    virtual void getAccount(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock,
                            std::function<void()> answered);
    virtual void getLookupItems(const std::string& itemId, platform::DispatchGroup group, LoadPass pass,
                                rizirara::ShowStatusBlock showStatusBlock);

    // --- Taps ---
    // The page is laid in the screen's own stack, cards and all, so the
    // presenter hands no list-row sections to a table manager.
    // The port-in control: segment 0 brings a number; the screen loads again.
    virtual void segmentChanged(platform::SegmentedControl& sender);
    // A card tapped: its contract id becomes the choice. The options are
    // cards of a single-select stack, never rows of the screen's list, so no
    // row tap reaches this presenter and it answers none.
    void selected(const std::shared_ptr<platform::View>& view) override;
    // The chosen shown pricing and the port-in choice into the session, then
    // the flow's next step; nothing while no shown card is chosen.
    virtual void continueClicked();
    // A deal row's text (the recogniser's view carries it) in an alert.
    void showDealDescription(platform::GestureRecognizer& sender);
    // An option's details (the button carries their stack) shown or hidden.
    void showAllPromosTapped(platform::Button& sender);
    // Names an option's show/hide details link after its title and the option
    // it opens ("View offer details, Pay monthly"), kept as the link flips,
    // and tells a screen reader whether the details it opens are open.
    static void nameDetailsButton(platform::Button& button, const std::string& optionName, bool open);

    // --- Analytics ---
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportGoToCart();
    void reportMultiplePlanOptionsDisplay(const std::shared_ptr<rizirara::SalesItemEntity>& entity);

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<PricingOptionsPresenter> self();
    std::string pageName() const;
    void reset();
    void getNewDeviceContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getDevicePaymentOptionContent(platform::DispatchGroup group, LoadPass pass,
                                       rizirara::ShowStatusBlock showStatusBlock);
    // The pass's failure kept (a later one replaces it) and reported.
    std::function<void(std::shared_ptr<ErrorEntity>)> failureOf(LoadPass pass, std::function<void()> leave);

    std::shared_ptr<PricingOptionsViewManager> viewManager_;
    std::shared_ptr<rizirara::SalesItemEntity> salesItemEntity_;
    std::shared_ptr<rizirara::AccountEntity> accountEntity_;
    std::shared_ptr<rizirara::NewDeviceContent> aemContent_;
    std::shared_ptr<rizirara::UpgradeSummaryContent> upgradeSummaryContent_;
    std::optional<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>> devicePaymentOptionsContent_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<std::string> selectedOptionID_;
    bool portInIntent_ = true;
    // Weakly: the bottom area holds the continue button.
    std::weak_ptr<platform::Button> continueButton_;
};

} // namespace veltro
