#pragma once

#include <memory>
#include <optional>

namespace platform {
class StackView;
class View;
} // namespace platform

namespace veltro {

class AcceptedBrandsTableViewCell;
class BasePaymentPresenter;
class CreditCardOwnershipView;
struct PaymentMethodViewModel;

// Builds the payment part of a payoff screen from its presenter's state: the
// card that shows what will pay (the wallet, a card or bank account with the
// ownership question under an unanswered card, or an invitation to add a
// method), the accepted brands, and the date and "change" rows a screen may
// place. Every tap goes back to the presenter. Rows are made on first read
// and kept; the payment card is made anew for each build.
class BasePaymentViewManager {
public:
    explicit BasePaymentViewManager(const std::shared_ptr<BasePaymentPresenter>& presenter);
    virtual ~BasePaymentViewManager();

    // Today's date under "Payment date". No screen places this row yet: the
    // lease buyout form does not show it.
    std::shared_ptr<platform::View> paymentDate();
    void setPaymentDate(std::shared_ptr<platform::View> row) { paymentDate_ = std::move(row); }
    // The wallet as the payment method.
    std::shared_ptr<platform::View> applePayView();
    void setApplePayView(std::shared_ptr<platform::View> row) { applePayView_ = std::move(row); }
    // "Change": opens the stored-method list. No screen places this row yet:
    // on the lease buyout form a tap on the payment card opens the list.
    std::shared_ptr<platform::View> changePaymentButton();
    void setChangePaymentButton(std::shared_ptr<platform::View> row) { changePaymentButton_ = std::move(row); }
    // The invitation to add a payment method.
    std::shared_ptr<platform::View> addPaymentButton();
    void setAddPaymentButton(std::shared_ptr<platform::View> row) { addPaymentButton_ = std::move(row); }
    // The card-ownership question, with the presenter's texts as they were when first read.
    std::shared_ptr<CreditCardOwnershipView> creditCardOwnershipView();
    void setCreditCardOwnershipView(std::shared_ptr<CreditCardOwnershipView> view) {
        creditCardOwnershipView_ = std::move(view);
    }
    // The accepted-brands row a screen placed; writing a row fills it with the policy's brands.
    std::shared_ptr<AcceptedBrandsTableViewCell> acceptedBrands() const { return acceptedBrands_; }
    void setAcceptedBrands(std::shared_ptr<AcceptedBrandsTableViewCell> cell);

    // A new card for the presenter's current method; a tap on it opens the
    // method list, or the add-method screen when there is no method.
    std::shared_ptr<platform::View> getPaymentMethodCard();

protected:
    std::shared_ptr<BasePaymentPresenter> basePresenter() const { return basePresenter_.lock(); }
    // The screen's row stack, as it was when the manager was made.
    std::shared_ptr<platform::StackView> mainStackView() const { return mainStackView_.lock(); }

private:
    std::shared_ptr<platform::View> getCreditCardView(const PaymentMethodViewModel& paymentMethod);

    // Held weakly, not for the manager's whole life: the presenter keeps this
    // manager (its view manager), so a strong hold back would keep both alive
    // after the screen has gone.
    std::weak_ptr<BasePaymentPresenter> basePresenter_;
    std::weak_ptr<platform::StackView> mainStackView_;
    // Built on first read (an absent row is kept as absent).
    std::optional<std::shared_ptr<platform::View>> paymentDate_;
    std::optional<std::shared_ptr<platform::View>> applePayView_;
    std::optional<std::shared_ptr<platform::View>> changePaymentButton_;
    std::optional<std::shared_ptr<platform::View>> addPaymentButton_;
    std::optional<std::shared_ptr<CreditCardOwnershipView>> creditCardOwnershipView_;
    std::shared_ptr<AcceptedBrandsTableViewCell> acceptedBrands_;
};

} // namespace veltro
