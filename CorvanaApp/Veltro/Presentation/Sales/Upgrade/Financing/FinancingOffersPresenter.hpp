#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectStackView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class DispatchGroup;
class GestureRecognizer;
class View;
} // namespace platform
namespace rizirara {
class CartStatusEntity;
class FinancingOfferSelectionEntity;
class FinancingOffersEntity;
class NewDeviceContent;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class FinancingOffersViewController;
class FinancingOffersViewManager;

// The cart's financing offers. Every appearance loads, in one pass, the offer
// stored for the cart, the offers, the page texts and the cart's checkout
// status; the stored offer is preselected when the list holds it, else the
// first offer. A choice made on the screen is kept across reloads while the
// list still holds it; one the list has dropped gives way to the first offer.
// Continue posts the choice when it differs from the stored offer, or when
// the checkout still lists the offer section incomplete (a stored offer the
// cart has not been given yet), never an offer the list lacks; then it asks
// the flow for its next step, all under one tap guard. An offer the server no
// longer lists cannot be given to the cart, and no card shows it: keeping it
// chosen would post an offer the person cannot see, or leave Continue on
// with nothing to go on with. A stored offer that the status still calls
// incomplete is posted again, else the checkout would go on with a cart that
// still lacks its financing offer. An offer's
// information icon opens the cart priced with that offer ("CartDetails").
class FinancingOffersPresenter : public SalesBasePresenter,
                                 public SalesFlowCoordinator,
                                 public SingleSelectStackDelegate {
public:
    static constexpr const char* kCartDetailsStoryboard = "CartDetails";

    std::shared_ptr<FinancingOffersViewController> viewController() const;
    // Made on first use and kept for the life of the screen.
    std::shared_ptr<FinancingOffersViewManager> viewManager();

    // The loaded answers and the pass's error are read-only, with no
    // setters: every pass clears and fills them, and the choice is
    // judged against them, so a value set from outside would let Continue
    // post an offer no load listed.
    const std::shared_ptr<rizirara::FinancingOffersEntity>& financingOffers() const { return financingOffers_; }
    const std::shared_ptr<rizirara::FinancingOfferSelectionEntity>& submittedFinancingOffer() const {
        return submittedFinancingOffer_;
    }
    const std::shared_ptr<rizirara::NewDeviceContent>& newDeviceContentEntity() const { return newDeviceContentEntity_; }
    const std::shared_ptr<rizirara::CartStatusEntity>& cartStatusEntity() const { return cartStatusEntity_; }
    // Whether the cart still lacks its offer: the checkout lists the section
    // incomplete and no post of this showing has answered since.
    bool isOfferSectionIncomplete() const;
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::optional<std::string>& selectedOfferID() const { return selectedOfferID_; }
    void setSelectedOfferID(std::optional<std::string> offerID) { selectedOfferID_ = std::move(offerID); }
    // The position (from 1) of the card last tapped; 0 before any tap.
    int selectedOfferIndex() const { return selectedOfferIndex_; }
    const std::shared_ptr<platform::Button>& continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<platform::Button> button) { continueButton_ = std::move(button); }

    // A load pass; the screen calls it on every appearance.
    void presentScene() override;
    // A tapped offer card: its bindingData is the offer's id, its tag the position.
    void selected(const std::shared_ptr<platform::View>& view) override;
    // The information icon of a card: the cart priced with that offer.
    void showMoreInfo(platform::GestureRecognizer& sender);
    void continueClicked();
    // Enabled while the chosen offer is one of the loaded offers.
    void manageContinueButton();
    void reset();
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    // Whether the loaded offers hold an offer of that id.
    bool offersHold(const std::optional<std::string>& offerID) const;

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<FinancingOffersPresenter> self();
    void callAPI();
    void getFinancingOfferSelection(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getFinancingOffers(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getNewDeviceContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getCartStatus(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    std::function<void(std::shared_ptr<ErrorEntity>)> failureOf(LoadPass pass, std::function<void()> leave);
    void passEnded(LoadPass pass);
    void settleSelection();
    void setFinancingOffer(const std::string& offerID, std::function<void()> done);
    std::string pageName() const;
    void reportPageAnalytics();
    void reportSelectedOfferAnalytics();

    std::shared_ptr<rizirara::FinancingOffersEntity> financingOffers_;
    std::shared_ptr<rizirara::FinancingOfferSelectionEntity> submittedFinancingOffer_;
    std::shared_ptr<rizirara::NewDeviceContent> newDeviceContentEntity_;
    std::shared_ptr<rizirara::CartStatusEntity> cartStatusEntity_;
    bool offerPosted_ = false;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<std::string> selectedOfferID_;
    std::shared_ptr<platform::Button> continueButton_;
    int selectedOfferIndex_ = 0;
    std::shared_ptr<FinancingOffersViewManager> viewManager_;
};

} // namespace veltro
