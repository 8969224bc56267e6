#pragma once

#include "Platform/PassKit/PKPaymentNetwork.hpp"
#include "Platform/UI/ViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Button;
class Label;

// One line of the wallet sheet: a label and its amount as plain decimal text ("45.5").
struct PaymentSummaryItem {
    std::string label;
    std::string amount;
};

// What the merchant asks the wallet for.
struct PaymentRequest {
    std::string merchantIdentifier;
    std::string countryCode;
    std::string currencyCode;
    std::vector<PKPaymentNetwork> supportedNetworks;
    std::vector<PaymentSummaryItem> paymentSummaryItems;
};

enum class PaymentMethodType { unknown, debit, credit, prepaid, store };

// The card the user paid with, as the wallet describes it; `network` is the
// wallet's own name for the card network ("Visa", "MasterCard"…).
struct PaymentMethod {
    std::string displayName;
    std::string network;
    PaymentMethodType type = PaymentMethodType::unknown;
};

// The wallet's answer to one authorisation: opaque token data for the gateway.
struct PaymentToken {
    std::string paymentData;
    std::string transactionIdentifier;
    PaymentMethod paymentMethod;
};

struct Payment {
    PaymentToken token;
};

enum class PaymentAuthorizationStatus { success, failure };

struct PaymentAuthorizationResult {
    PaymentAuthorizationStatus status = PaymentAuthorizationStatus::failure;
    // A failure: what the sheet says of it in place of its own words, and
    // whether the merchant takes another authorisation; when it does not, the
    // sheet's pay buttons are off (saying why) and only its close is left.
    std::optional<std::string> reason{};
    bool mayTryAgain = true;
};

class PaymentAuthorizationViewController;

// The merchant's side of the sheet. Both calls arrive on the main thread.
class PaymentAuthorizationViewControllerDelegate {
public:
    using ResultHandler = std::function<void(PaymentAuthorizationResult)>;
    virtual ~PaymentAuthorizationViewControllerDelegate() = default;
    // The user authorised: the merchant posts the payment and answers through
    // `handler` (only the first answer counts).
    virtual void paymentAuthorizationViewControllerDidAuthorizePayment(PaymentAuthorizationViewController& sheet,
                                                                       const Payment& payment,
                                                                       ResultHandler handler) = 0;
    // The user closed the sheet (after paying, after a failure or without
    // authorising); the merchant dismisses it.
    virtual void paymentAuthorizationViewControllerDidFinish(PaymentAuthorizationViewController& sheet) = 0;
};

// The wallet's modal payment sheet. The desktop has no wallet: whether one
// is set up and which card networks it holds are platform settings, and a
// driver (a test or the window's panel) authorises with the fixture token of
// a network, authorises with any payment it builds, or closes the sheet.
class PaymentAuthorizationViewController : public ViewController {
public:
    enum class State { shown, authorising, succeeded, failed };

    // The sheet for `request`, or none when the wallet cannot pay it (no
    // wallet, or none of the request's networks is in the wallet).
    static std::shared_ptr<PaymentAuthorizationViewController> make(PaymentRequest request);
    // Whether a wallet is set up at all, and whether it holds a card of one of `networks`.
    static bool canMakePayments();
    static bool canMakePayments(const std::vector<PKPaymentNetwork>& networks);

    // Platform settings: the wallet is absent and empty by default, or as
    // VELTRO_SIMULATED_WALLET sets it up: the networks of its cards, comma
    // separated ("visa,mastercard"; "all" for the four). `walletSettingParsed`
    // reads that setting: none for an empty one or one naming an unknown network.
    static void setWalletAvailable(bool available);
    static void setWalletNetworks(std::vector<PKPaymentNetwork> networks);
    static std::optional<std::vector<PKPaymentNetwork>> walletSettingParsed(std::string_view setting);
    // The networks of the wallet's cards.
    static std::vector<PKPaymentNetwork> walletNetworks();
    // The fixture payment of a card of `network`.
    static Payment fixturePayment(PKPaymentNetwork network,
                                  PaymentMethodType type = PaymentMethodType::credit);
    // The wallet's name of a network ("Amex", "Discover", "MasterCard", "Visa").
    static std::string networkName(PKPaymentNetwork network);

    explicit PaymentAuthorizationViewController(PaymentRequest request);

    void setDelegate(const std::shared_ptr<PaymentAuthorizationViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }
    const PaymentRequest& request() const { return request_; }
    State state() const { return state_; }
    // The sheet's rows: one label per summary item, then its status line.
    const std::vector<std::shared_ptr<Label>>& summaryLabels() const { return summaryLabels_; }
    std::shared_ptr<Label> statusLabel() const { return statusLabel_; }
    // A person's buttons: "Pay with <network>" for each network both sides
    // take (they run `authorize`), and Cancel, Done once paid (`close`).
    const std::vector<std::shared_ptr<Button>>& payButtons() const { return payButtons_; }
    std::shared_ptr<Button> closeButton() const { return closeButton_; }

    // --- Driver ---
    // Authorises with the fixture card of `network`; refused (false) when the
    // request or the wallet does not take that network, while an answer is
    // awaited, after a payment went through, or after a failure the merchant
    // takes no further authorisation for.
    bool authorize(PKPaymentNetwork network);
    // Authorises with `payment` as it is (a token the merchant cannot read, a
    // network it does not know); refused like the above while busy or paid.
    bool authorize(const Payment& payment);
    // The sheet's close button (Done after paying, Cancel before): tells the
    // delegate the sheet is finished; refused while an answer is awaited.
    bool close();
    // While an answer is awaited the sheet stays, whatever would close it;
    // otherwise a person's close (Escape) is its own close, which tells the delegate.
    bool refusesToClose() const override { return state_ == State::authorising; }
    // Once it answered, what it tells stays until the sheet is closed.
    bool holdsNewStart() const override { return state_ != State::shown; }
    bool requestClose() override { return close(); }

    void loadView() override;
    std::string className() const override { return "PaymentAuthorizationViewController"; }

private:
    void answered(PaymentAuthorizationResult result);
    void showState();

    PaymentRequest request_;
    State state_ = State::shown;
    // What the last failure said, and whether another authorisation is taken.
    std::optional<std::string> failureReason_;
    bool mayTryAgain_ = true;
    unsigned attempt_ = 0;
    std::weak_ptr<PaymentAuthorizationViewControllerDelegate> delegate_;
    std::vector<std::shared_ptr<Label>> summaryLabels_;
    std::shared_ptr<Label> statusLabel_;
    std::vector<std::shared_ptr<Button>> payButtons_;
    std::shared_ptr<Button> closeButton_;
};

} // namespace platform
