#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddressInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class DispatchGroup;
struct CardScanResult;
} // namespace platform
namespace rizirara {
class AddressEntity;
class CartPaymentOptionsEntity;
class CartStatusEntity;
class CartSummaryPaymentEntity;
class SalesCreditCardEntity;
class UpgradeSummaryContent;
} // namespace rizirara
namespace veltroui {
class ExpandableView;
}

namespace veltro {

class ErrorEntity;
class ListRowView08;
class SalesAddCreditCardViewController;
class SalesAddCreditCardViewManager;
class SalesAddPaymentDelegate;
class ValidatingField;

// The add-card screen of the checkout. It loads the order's status, the
// checkout texts, the order's current payment and its payment options
// together; with the options and the texts it has the form built, else it
// shows the first load error. Continue stays enabled exactly while the five
// fields are valid (the security code judged against the card number) and,
// where the options require one, a billing address was saved. Continue
// posts a new NEW_CARD payment record built from the fields, the billing
// address and the loaded payment (which is only read), once per tap until
// the post answers; on success the opener's delegate is told and the screen
// pops. The card number and security code live in the fields and in the
// record being posted only: both are dropped once the post has answered.
class SalesAddCreditCardPresenter : public SalesBasePresenter,
                                    public TextFieldValidationDelegate,
                                    public SalesAddressDelegate {
public:
    SalesAddCreditCardPresenter();
    ~SalesAddCreditCardPresenter() override;

    std::shared_ptr<SalesAddCreditCardViewController> viewController() const;
    bool isKindOf(std::string_view className) const override;
    std::shared_ptr<SalesAddCreditCardViewManager> viewManager();

    std::shared_ptr<SalesAddPaymentDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<SalesAddPaymentDelegate>& delegate) { delegate_ = delegate; }

    // --- Loading ---
    void presentScene() override;
    void callApi();

    // --- Checks ---
    void userInputValidated();
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldDidEndEditing(platform::TextField& textField) override;
    void carrierTextFieldShouldReturn(platform::TextField& textField) override;
    void savedAddress(const std::shared_ptr<rizirara::AddressEntity>& address) override;
    // A card scan: the number, and the expiry in the field's own form; the
    // scanner section closes.
    void cardScanned(const platform::CardScanResult& result);

    // --- Taps ---
    void continueButtonClick();
    void launchCVVInfoView();
    void cardAddressEditButtonTap();
    void launchPersonalInfo();
    void cameraIconClickedAnalytics();
    // The payment a Continue posts: NEW_CARD with the card and the billing
    // address the options allow; none without a loaded payment or a card.
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> createCartPaymentMethodEntity() const;

    // --- What the form reads and hands over ---
    std::shared_ptr<ValidatingField> nameField, cardNumberField, expirationDateField, zipCodeField, cvvField;
    std::shared_ptr<platform::Button> continueButton;
    std::shared_ptr<veltroui::ExpandableView> expandableView;
    std::shared_ptr<ListRowView08> addressView;
    const std::shared_ptr<CarrierTextFieldDelegate>& carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& paymentInfo() const { return paymentInfo_; }
    const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions() const { return paymentOptions_; }
    const std::shared_ptr<rizirara::CartStatusEntity>& cartStatusEntity() const { return cartStatusEntity_; }
    const std::shared_ptr<rizirara::UpgradeSummaryContent>& aemEntity() const { return aemEntity_; }
    const std::shared_ptr<rizirara::AddressEntity>& orderAddressEntity() const { return orderAddressEntity_; }
    const std::shared_ptr<rizirara::SalesCreditCardEntity>& orderCardInfo() const { return orderCardInfo_; }
    const std::shared_ptr<ErrorEntity>& paymentInfoError() const { return paymentInfoError_; }
    const std::shared_ptr<ErrorEntity>& paymentOptionsError() const { return paymentOptionsError_; }
    const std::shared_ptr<ErrorEntity>& aemError() const { return aemError_; }
    const std::shared_ptr<ErrorEntity>& postCartsPaymentError() const { return postCartsPaymentError_; }

private:
    std::shared_ptr<SalesAddCreditCardPresenter> self();
    rizirara::ShowStatusBlock statusBlock();
    // The four loads are private: each takes the load pass that callApi()
    // begins, and its answer counts only for that pass, so a load started from
    // outside would be counted by none.
    void callStatusApi(platform::DispatchGroup group, LoadPass pass);
    void getAemContent(platform::DispatchGroup group, LoadPass pass);
    void getCartPaymentInfo(platform::DispatchGroup group, LoadPass pass);
    void getPaymentOptions(platform::DispatchGroup group, LoadPass pass);
    // What a failed load does besides keeping its error: it is reported to analytics.
    static std::function<void(SalesAddCreditCardPresenter&, const std::shared_ptr<ErrorEntity>&)> reported();
    void loaded(LoadPass pass);
    // Private, and handed the tap's end: it is Continue's one post, run inside
    // the tap guard so that a second post cannot start before this one has
    // answered.
    void postCartsPayment(std::function<void()> done);
    void pushNamed(const std::shared_ptr<platform::ViewController>& screen);
    std::string pageName() const;
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reset();

    std::weak_ptr<SalesAddPaymentDelegate> delegate_;
    std::shared_ptr<SalesAddCreditCardViewManager> viewManager_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> paymentInfo_;
    std::shared_ptr<ErrorEntity> paymentInfoError_;
    std::shared_ptr<rizirara::CartPaymentOptionsEntity> paymentOptions_;
    std::shared_ptr<ErrorEntity> paymentOptionsError_;
    std::shared_ptr<rizirara::SalesCreditCardEntity> orderCardInfo_;
    std::shared_ptr<ErrorEntity> postCartsPaymentError_;
    std::shared_ptr<rizirara::CartStatusEntity> cartStatusEntity_;
    std::shared_ptr<rizirara::UpgradeSummaryContent> aemEntity_;
    std::shared_ptr<ErrorEntity> aemError_;
    std::shared_ptr<rizirara::AddressEntity> orderAddressEntity_;
};

} // namespace veltro
