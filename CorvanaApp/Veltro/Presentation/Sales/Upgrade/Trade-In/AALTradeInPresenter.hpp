#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class DispatchGroup;
} // namespace platform
namespace rizirara {
class AALTradeInContentEntity;
class SalesContentEntity;
class SalesItemEntity;
class TradeInEligibilityInfoEntity;
} // namespace rizirara

namespace veltro {

class AALTradeInViewController;
class AALTradeInViewManager;
class ErrorEntity;
class ValidatingField;

// The trade-in form of a new line. It loads the trade-in lists, the device
// item being bought (with every contract pricing) and the page texts
// together, then has the form built. Carrier, make and model come from the
// shared picker, one level after the other; the serial number is typed. On
// Continue every trade-in pricing of the item that carries a promotion is
// asked about the device at once; of the eligible ones the first in the
// item's pricing order is taken, however the answers arrive. The taken
// pricing and the traded-in device go into the shopping session together
// and the flow moves on; nothing is written when no offer is taken.
//
// The serial number belongs to the customer: it goes to the gateway and into
// the session only, never into a log or an analytics report.
class AALTradeInPresenter : public SalesBasePresenter,
                            public SalesFlowCoordinator,
                            public TextFieldValidationDelegate,
                            public platform::TextFieldDelegate {
public:
    AALTradeInPresenter();
    ~AALTradeInPresenter() override;

    std::shared_ptr<AALTradeInViewController> viewController() const;
    bool isKindOf(std::string_view className) const override;

    // --- Start and loads ---
    void presentScene() override;
    void callAPI();

    // --- Taps ---
    void continueButtonClicked();
    // The content's explanation of the serial number, in an alert.
    void infoButtonTapped();
    // Enables Continue exactly when the four fields are valid.
    void userInputValidated();

    // --- The fields (carrier, make, model open the picker) ---
    bool textFieldShouldBeginEditing(platform::TextField& textField) override;
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldDidEndEditing(platform::TextField& textField) override;

    // --- What the form reads and hands over ---
    const std::shared_ptr<rizirara::SalesContentEntity>& aemContentEntity() const { return aemContentEntity_; }
    const std::shared_ptr<CarrierTextFieldDelegate>& carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    void setCarrier(std::shared_ptr<ValidatingField> field) { carrier_ = std::move(field); }
    void setMake(std::shared_ptr<ValidatingField> field) { make_ = std::move(field); }
    void setModel(std::shared_ptr<ValidatingField> field) { model_ = std::move(field); }
    void setESN(std::shared_ptr<ValidatingField> field) { ESN_ = std::move(field); }
    void setContinueButton(std::shared_ptr<platform::Button> button) { continueButton_ = std::move(button); }
    const std::shared_ptr<ValidatingField>& carrier() const { return carrier_; }
    const std::shared_ptr<ValidatingField>& make() const { return make_; }
    const std::shared_ptr<ValidatingField>& model() const { return model_; }
    const std::shared_ptr<ValidatingField>& ESN() const { return ESN_; }
    const std::shared_ptr<platform::Button>& continueButton() const { return continueButton_; }
    std::shared_ptr<AALTradeInViewManager> viewManager();

    // --- The choices ---
    const std::optional<std::string>& selectedCarrier() const { return selectedCarrier_; }
    const std::optional<std::string>& selectedMake() const { return selectedMake_; }
    const std::optional<std::string>& selectedModel() const { return selectedModel_; }
    const std::optional<std::string>& selectedProductID() const { return selectedProductID_; }
    // The serial-number field's text, as it last reported it.
    const std::optional<std::string>& ESNValue() const { return ESNValue_; }

private:
    // The answer to one trade-in pricing's question, by the pricing's place.
    struct EligibilityAnswer {
        std::string promoCode;
        std::shared_ptr<rizirara::TradeInEligibilityInfoEntity> info;
        std::shared_ptr<ErrorEntity> error;
    };
    using Answers = std::shared_ptr<std::vector<EligibilityAnswer>>;

    // The loads and the eligibility question are private, not overridable, and
    // take no status block: they are steps of one load pass or one Continue,
    // filling that pass's fields or that Continue's answer slot by the
    // pricing's place, and all show the same loading block; called alone they
    // would answer into a pass or a Continue no one decides.
    std::shared_ptr<AALTradeInPresenter> self();
    rizirara::ShowStatusBlock statusBlock();
    void getAALTradeInContent(platform::DispatchGroup group, LoadPass pass);
    void getLookupItems(const std::string& itemID, platform::DispatchGroup group, LoadPass pass);
    void getAemContent(platform::DispatchGroup group, LoadPass pass);
    void loadFailed(const std::shared_ptr<ErrorEntity>& error, bool reported = true);
    void getTradeInEligibility(platform::DispatchGroup group, const Answers& answers, std::size_t index,
                               const std::string& promoCode, const std::string& ESN,
                               const std::string& tradeInProductID);
    void decide(const std::vector<EligibilityAnswer>& answers);
    void pickCarrier(const std::string& picked);
    void pickMake(const std::string& picked);
    void pickModel(const std::string& carrier, const std::string& make, const std::string& picked);
    void reset();

    std::string pageName() const;
    void reportAnalytics();
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void tradeInAcceptedTrackAction();

    std::shared_ptr<ValidatingField> carrier_;
    std::shared_ptr<ValidatingField> make_;
    std::shared_ptr<ValidatingField> model_;
    std::shared_ptr<ValidatingField> ESN_;
    std::shared_ptr<platform::Button> continueButton_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<rizirara::AALTradeInContentEntity> aalTradeInContentEntity_;
    std::shared_ptr<rizirara::SalesItemEntity> salesItemEntity_;
    std::shared_ptr<rizirara::SalesContentEntity> aemContentEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<std::string> selectedCarrier_;
    std::optional<std::string> selectedMake_;
    std::optional<std::string> selectedModel_;
    std::optional<std::string> selectedProductID_;
    std::optional<std::string> ESNValue_;
    std::shared_ptr<AALTradeInViewManager> viewManager_;
    bool built_ = false;
};

} // namespace veltro
