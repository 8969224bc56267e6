#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Sandbox/RouteTable.hpp"
#include "Sandbox/SandboxRequest.hpp"

namespace sandbox {

class SandboxServer;

// The billing state of one account (document "billing" of the account:
// financial status, billing contact, paperless settings, stored payment
// methods with their monthly adjustment codes, payment history and payments
// to come) and the card rules the billing and payment routes share.
class BillingLedger : public std::enable_shared_from_this<BillingLedger> {
public:
    static constexpr const char* kDocument = "billing";

    explicit BillingLedger(SandboxServer& server) : server_(server) {}

    // The account's billing document; nothing for an account without one.
    std::optional<nlohmann::json> read(const std::string& accountId) const;
    // Runs `change` on the document under the documents' lock; false when the
    // account has none.
    bool change(const std::string& accountId, const std::function<void(nlohmann::json&)>& change);

    // Installs a route (which keeps the ledger alive) that requires a token allowed to act for the path's
    // account and answers 404 "BILLING_ACCOUNT_NOT_FOUND" for an account
    // without billing state.
    void addAccountRoute(const std::string& method, const std::string& pathTemplate,
                         std::function<SandboxResponse(const RouteCall&, const std::string& accountId)> handler);

    // The card number behind the body's "number": a card number itself is
    // refused (400 "RAW_CARD_NUMBER_REFUSED"), and only an unspent, unexpired
    // token of the tokenizer issued to the caller is taken (400
    // "INVALID_CARD_TOKEN"); the token is spent either way.
    std::optional<SandboxResponse> redeemCard(const RouteCall& call, const nlohmann::json& body,
                                              std::string& cardNumber);
    // Who a card token is issued to: the signed-in user, else the device
    // session's account.
    static std::string tokenHolder(const RouteCall& call);
    // A bank account body: routing number of nine digits with a valid check
    // digit, account number of 4 to 17 digits.
    static bool isBankAccount(const std::string& routingNumber, const std::string& accountNumber);

    // The brand of a card number ("VISA", "MASTERCARD", "AMEX", "DISCOVER",
    // "DINERS"); "other" for any other start.
    static std::string brandOf(const std::string& cardNumber);
    // Every digit but the last four replaced by "*".
    static std::string masked(const std::string& number);
    // The card number the gateway declines.
    static bool isDeclined(const std::string& cardNumber);
    // A positive amount of at most two decimals; nothing for anything else.
    static std::optional<double> amountOf(const nlohmann::json& body);
    static double cents(double amount);
    // Today's date, "yyyy-MM-dd" (UTC, platform clock).
    static std::string today();
    // A new confirmation number of the account, "CNF-<account>-<n>", numbered on
    // from its payment history.
    static std::string confirmation(nlohmann::json& document, const std::string& accountId);
    // After a payment made by hand: the automatic payment scheduled for the
    // open bill (on its due date) takes only what is still due, and none is
    // left once the bill is paid, so that the bill is never paid twice.
    static void settleAutomaticPayment(nlohmann::json& document);

private:
    SandboxServer& server_;
};

} // namespace sandbox
