#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Payment/DataStore/PaymentDataStore.hpp"
#include "Rizirara/Domain/Payment/Entities/OpenPaymentEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "Rizirara/Domain/Payment/PaymentRepository.hpp"

namespace rizirara {

// Every payment of the account: bill payments and device payoffs (stored
// method, one-time card or bank account, wallet), the payment policy (cached
// once for all accounts), the future payments (cached per account), the bill
// document and the card-token exchange.
//
// A card number goes only to the card tokenizer: one-time card payments and
// payoffs send a copy of their body whose number is the token, and the number
// is kept nowhere. A payment or payoff that the gateway accepted (2xx) makes
// the caches it changes stale before its result is handed on, also when the
// answer does not decode; that case fails with `acceptedWithoutConfirmation`
// so no screen invites a second payment. One whose outcome is unknown
// (`PaymentOutcomeRule`: timed out, broken off or a server failure) drops
// the same caches before its failure is handed on, so the reload the screen
// then asks for reads the server. The balance, history and payments to come
// are dropped for every session kind.
//
// One bill payment per account at a time, by every road: a payment is kept
// with its account (`OpenPaymentLedger`) before it leaves and until its answer
// says how it ended, with the history's lines as read just before it left;
// one whose answer was lost stays open, over a restart too, until the history
// shows it made (`OpenPaymentRepositoryImpl`). While a payment of the account
// is on its way another fails without being sent, with the code and words of
// `OpenPaymentResolution::refusal()`; so does one meeting an open payment the
// history now shows made, and one meeting a payment still open, unless the
// person chose to pay again despite it (`payAgainDespiteOpen`).
//
// The account's stored methods and bank accounts pay for its owner or an
// authorised user signed in (`accountHolderOnly`); anyone pays by card or
// with the wallet.
class PaymentRepositoryImpl : public PaymentRepository, public std::enable_shared_from_this<PaymentRepositoryImpl> {
public:
    static constexpr const char* actorId = "APP";
    static constexpr const char* actorChannel = "APP";
    // The code of the failure of a payment or payoff the server accepted but
    // whose confirmation could not be read (category error_PARSER, the
    // answer's status).
    static constexpr const char* acceptedWithoutConfirmation = PaymentOutcomeRule::acceptedWithoutConfirmation;
    // The code of the refusal of a payment with the account's stored methods
    // or a bank account typed for it, for anyone but its owner or an
    // authorised user signed in (error_FORBIDDEN; nothing is sent).
    static constexpr const char* accountHolderOnly = "PAYMENT_METHOD_FOR_ACCOUNT_HOLDERS";

    // Over PaymentDataStoreNetwork. Made by this factory rather than a bare
    // constructor: the status block's work and the answers hold the
    // repository through shared_from_this, so it must live in a shared
    // pointer; the constructor takes its store so a test can hand it a stub.
    static std::shared_ptr<PaymentRepositoryImpl> make();
    explicit PaymentRepositoryImpl(std::shared_ptr<PaymentDataStore> dataStore);

    // Bill payments use the session's account data: its account, "isGuestPay"
    // true for a device user, its government flag as "isUsgBan"; without
    // account data or that flag they fail with error_INTERNAL and send nothing.
    void postPayment(std::shared_ptr<WalletPaymentRequestEntity> paymentEntity, PaymentBlock success,
                     FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayment(std::shared_ptr<OneTimePaymentRequestEntity> oneTimePaymentEntity, PaymentBlock success,
                     FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayment(std::shared_ptr<OneTimePaymentCheckingRequestEntity> oneTimeCheckingPaymentEntity,
                     PaymentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // No status block: the request starts at once.
    void postPayment(std::shared_ptr<ApplePayRequestEntity> applePaypaymentEntity, PaymentBlock success,
                     FailureBlock failure) override;
    void getPaymentPolicy(PaymentPolicyBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getFuturePayments(FuturePaymentsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // Payoffs of the current line: the partial-payment path when
    // `partialPayment`, else the full payoff path.
    void postPayoff(bool partialPayment, std::shared_ptr<WalletPayoffRequestEntity> payOffEntity, PayOffBlock success,
                    FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayoff(bool partialPayment, std::shared_ptr<OneTimePayoffRequestEntity> oneTimepayOffEntity,
                    PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPayoff(bool partialPayment,
                    std::shared_ptr<OneTimePayoffCheckingRequestEntity> oneTimeCheckingpayOffEntity,
                    PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The status block is never called: the request starts at once.
    void postPayoff(bool partialPayment, std::shared_ptr<ApplePayPayoffRequestEntity> applePayPayoffEntity,
                    PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The current line's bill, saved owner-only as "<account>bill.pdf" in the
    // caches folder (the earlier file is deleted first); `success` gets its path.
    void downloadBillPDF(FileBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // Exchanges a card number for a short-lived token at the card tokenizer;
    // starts at once. Callers run it inside their own status block.
    void getEphemeralToken(const std::string& cardNumber, TokenBlock success, FailureBlock failure) override;

    // Fixed when the repository is made.
    const std::shared_ptr<PaymentDataStore> dataStore;

private:
    // Runs `pay` when the session's account may take a bill payment now;
    // otherwise `failure` gets the refusal and nothing is sent.
    static void whenNoPaymentIsOpen(FailureBlock failure, std::function<void()> pay);
    // Posts the bill payment `payment` describes (its amount and way of
    // paying); `oneTimeCard` also drops the cached stored methods. A flag
    // says so where the card's expiry date was once passed for it alone: the
    // date is not needed here.
    void postPaymentMain(std::optional<std::string> data, OpenPaymentEntity payment, bool oneTimeCard,
                         PaymentBlock success, FailureBlock failure);
    // Sends it, kept open with its account until its answer says how it
    // ended, once the history was read as it stands before it leaves.
    void sendPayment(const std::string& data, OpenPaymentEntity payment, bool oneTimeCard, PaymentBlock success,
                     FailureBlock failure);
    void postPayoffMain(bool partialPayment, std::optional<std::string> postData, PayOffBlock success,
                        FailureBlock failure);
};

} // namespace rizirara
