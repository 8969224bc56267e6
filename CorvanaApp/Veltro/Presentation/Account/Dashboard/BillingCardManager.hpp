#pragma once

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/PassKit/PKPaymentNetwork.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class StackView;
class ViewController;
}
namespace rizirara {
class BillingCardInteractor;
class BillingCardViewModel;
}
namespace veltroui {
class CardView;
}

namespace veltro {

class BaseLandingPresenter;
class ErrorEntity;

// The bill card of the Dashboard and the billing landing page. The calling
// presenter hands it its screen, itself and a completion; the manager finds
// out whether the user is a device user of the account and then loads either
// what the express-pay card needs (the wallet networks of the payment policy)
// or the bill data of the full card, has BillingCardViewBuilder lay the card
// out into `itemsStack`, and completes once, on the main queue, with the card
// (possibly none) or an error. Afterwards it answers the card's pay buttons,
// and the callers read its bill model and its two status texts.
//
// The caller keeps the manager (and makes a new one for every page load); the
// manager reaches the screen and the presenter weakly (the presenter holds the
// manager, so holding them back would keep a closed page alive until its
// presenter happened to replace its manager), and every load's callback keeps
// the manager alive until it has run.
class BillingCardManager : public std::enable_shared_from_this<BillingCardManager> {
public:
    // Success: the card (none when the builder left no stack); failure: the error.
    using Result = std::variant<std::shared_ptr<veltroui::CardView>, std::shared_ptr<ErrorEntity>>;
    using Completion = std::function<void(Result)>;

    BillingCardManager() = default;
    virtual ~BillingCardManager() = default;

    // Returns at once; the completion runs later, once, on the main queue.
    // A second call starts a new run with the new screen, presenter and completion.
    virtual void getBillingCard(const std::shared_ptr<platform::ViewController>& parentVC,
                                const std::shared_ptr<BaseLandingPresenter>& parentPresenter,
                                Completion completionBlock);
    // The bill-summary page view ("Billing", "Bill Summary") carrying the error.
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);

    // The full card's pay button: pushes the one-time payment screen.
    // Both pay taps run under the presenter's tap guard: a double tap opens
    // one screen.
    void makePayment();
    // The express-pay button: straight to the express-pay screen for a card
    // payment, or, when a wallet payment may be offered, a sheet to choose.
    // The sheet's card, wallet and cancel actions come from
    // ExpressPayChoiceSheet, not from helpers of this class: the Billing
    // tab's express-pay entry offers the same sheet, and both read alike.
    void showPaymentMethodVC();

    // --- What the load leaves (read by the callers and the card's builder) ---
    const std::shared_ptr<platform::StackView>& itemsStack() const { return itemsStack_; }
    void setItemsStack(std::shared_ptr<platform::StackView> stack) { itemsStack_ = std::move(stack); }
    const std::shared_ptr<rizirara::BillingCardViewModel>& billingViewModel() const { return billingViewModel_; }
    void setBillingViewModel(std::shared_ptr<rizirara::BillingCardViewModel> model) {
        billingViewModel_ = std::move(model);
    }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    void setErrorEntity(std::shared_ptr<ErrorEntity> error) { errorEntity_ = std::move(error); }
    bool isDeviceUser() const { return isDeviceUser_; }
    void setIsDeviceUser(bool deviceUser) { isDeviceUser_ = deviceUser; }
    bool isSupportedAtST() const { return isSupportedAtST_; }
    void setIsSupportedAtST(bool supported) { isSupportedAtST_ = supported; }
    bool isApplePayEligible() const { return isApplePayEligible_; }
    void setIsApplePayEligible(bool eligible) { isApplePayEligible_ = eligible; }
    const std::vector<platform::PKPaymentNetwork>& allowedNetworks() const { return allowedNetworks_; }
    void setAllowedNetworks(std::vector<platform::PKPaymentNetwork> networks) { allowedNetworks_ = std::move(networks); }
    const std::shared_ptr<ErrorEntity>& supportedAtSTError() const { return supportedAtSTError_; }
    void setSupportedAtSTError(std::shared_ptr<ErrorEntity> error) { supportedAtSTError_ = std::move(error); }
    std::shared_ptr<platform::ViewController> viewController() const { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<platform::ViewController>& viewController) {
        viewController_ = viewController;
    }
    std::shared_ptr<BaseLandingPresenter> presenter() const { return presenter_.lock(); }
    void setPresenter(const std::shared_ptr<BaseLandingPresenter>& presenter) { presenter_ = presenter; }
    const Completion& completion() const { return completion_; }
    void setCompletion(Completion completion) { completion_ = std::move(completion); }
    // The past-due line and the status line of the built full card.
    const std::optional<std::string>& pastDueText() const { return pastDueText_; }
    void setPastDueText(std::optional<std::string> text) { pastDueText_ = std::move(text); }
    const std::optional<std::string>& nextDueText() const { return nextDueText_; }
    void setNextDueText(std::optional<std::string> text) { nextDueText_ = std::move(text); }

protected:
    // The bill data's interactor, new for every load.
    virtual std::shared_ptr<rizirara::BillingCardInteractor> makeBillingCardInteractor();

private:
    void isDeviceUserWithSupportedATST(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    void callBillingApis();
    void callExpressPayApi();
    void getAllowedPaymentNetworks(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    void callPaymentApi();
    void resetPaymentApi();
    void getBillingInformation(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    // Network work of a cache miss runs under the presenter's loading indicator.
    rizirara::ShowStatusBlock statusBlock();
    void complete(Result result);
    Result cardResult() const;

    void showExpressPay(bool isApplePay);
    // Runs `open` as the guarded tap `action` of the presenter; nothing without one.
    void runPayTap(const char* action, std::function<void()> open);
    void reportDUMakeAPaymentAnalytics();

    std::shared_ptr<platform::StackView> itemsStack_;
    std::shared_ptr<rizirara::BillingCardViewModel> billingViewModel_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    bool isDeviceUser_ = true;
    bool isSupportedAtST_ = true;
    bool isApplePayEligible_ = false;
    std::vector<platform::PKPaymentNetwork> allowedNetworks_;
    std::shared_ptr<ErrorEntity> supportedAtSTError_;
    std::weak_ptr<platform::ViewController> viewController_;
    std::weak_ptr<BaseLandingPresenter> presenter_;
    Completion completion_;
    std::optional<std::string> pastDueText_;
    std::optional<std::string> nextDueText_;
};

} // namespace veltro
