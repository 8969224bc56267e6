/*
 * Registers the routes that take payments and report on them. Both paying handlers follow one
 * path: check the request, let payer settle what is paying, then change the stored figures and
 * answer with a confirmation. A bill payment edits the ledger's account document, while a payoff
 * or partial payment edits the separate "contracts" document and uses the ledger only for its
 * confirmation. The remaining routes read the history, the scheduled payments, the bill or a
 * policy text loaded once at installation.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/BillStatement.hpp"
#include "Sandbox/Routes/BillingLedger.hpp"
#include "Sandbox/JsonFields.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// Bill payments (they lower the balance and join the history), device payoffs
// and partial payments (they lower the lease's buyout), the payment history,
// the payments to come, the account's bill as a PDF (BillStatement) and the
// payment policy of the application channel. Cards arrive as tokens of the
// tokenizer only.
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kPay = "/api/digital/pay/accounts/{accountId}";

// What paid: its type and nickname for the history, or the refusal.
struct Payer {
    // Filled by payer only when it accepts the payment. Type and nickname are copied into the
    // history entry, so that entry stays readable after the stored method is renamed or deleted.
    std::string type;
    std::string nickname;
};

class PaymentRoutes {
public:
    PaymentRoutes(SandboxServer& server, std::shared_ptr<const std::string> policy)
        : server_(server), ledger_(std::make_shared<BillingLedger>(server)), policy_(std::move(policy)) {}

    void install() {
        auto ledger = ledger_;
        // Lets the handlers capture the server object and not `this`, which belongs to a temporary
        // that is gone after installation. The ledger and the policy are shared pointers and are
        // captured by value for the same reason.
        auto& server = server_;
        ledger->addAccountRoute("POST", std::string(kPay) + "/payment",
                                [ledger, &server](const RouteCall& call, const std::string& account) {
                                    return pay(server, *ledger, call, account);
                                });
        for (const char* kind : {"payoff", "partial-payment"}) {
            // Worked out at registration, so the handler carries a plain Boolean and needs no look
            // at the path to tell the two kinds of payment apart.
            const bool partial = std::string(kind) == "partial-payment";
            ledger->addAccountRoute("POST", std::string(kPay) + "/subscriptions/{subscriptionId}/" + kind,
                                    [ledger, &server, partial](const RouteCall& call, const std::string& account) {
                                        return payOff(server, *ledger, call, account, partial);
                                    });
        }
        ledger->addAccountRoute("GET", std::string(kPay) + "/past-payments",
                                [ledger](const RouteCall&, const std::string& account) {
                                    return RouteAnswers::json(ledger->read(account)->value("pastPayments", json::array()));
                                });
        ledger->addAccountRoute("GET", std::string(kPay) + "/future-payments",
                                [ledger](const RouteCall&, const std::string& account) {
                                    return RouteAnswers::json(
                                        ledger->read(account)->value("futurePayments", json::array()));
                                });
        ledger->addAccountRoute(
            "GET", "/api/digital/mobile/v1/invoice/accounts/{accountId}/subscriptions/{subscriptionId}/view-bill-pdf",
            [&server](const RouteCall& call, const std::string& account) {
                // The bill is made for the whole account; the line in the path only has to belong
                // to it.
                if (!hasLine(server, account, call.parameters.at("subscriptionId"))) return unknownLine();
                auto bill = BillStatement::pdf(server, account, RouteAnswers::inSpanish(call.request));
                if (!bill) return RouteAnswers::error(404, "BILL_NOT_FOUND", "The account has no bill yet.");
                SandboxResponse response;
                response.body = std::move(*bill);
                response.contentType = "application/pdf";
                return response;
            });

        Route policy;
        policy.method = "GET";
        policy.pathTemplate = "/api/digital/pay/payment-channel-policy";
        policy.requiresToken = true;
        policy.handler = [document = policy_](const RouteCall& call) {
            auto query = RouteAnswers::query(call.request);
            // Empty values are a malformed request (400), while a filled-in but different actor or
            // channel is an unknown policy (404). The missing document is tested last, so its 500
            // appears only for a request that is otherwise right.
            if (query["actorId"].empty() || query["actorChannel"].empty()) return RouteAnswers::badRequest();
            if (query["actorId"] != "APP" || query["actorChannel"] != "APP") {
                return RouteAnswers::error(404, "POLICY_NOT_FOUND", "No policy for that channel.");
            }
            if (!document) return RouteAnswers::error(500, "500_POLICY_UNAVAILABLE", "The policy is not available.");
            return SandboxResponse{200, *document};
        };
        server.addRoute(std::move(policy));
    }

private:
    static SandboxResponse unknownLine() {
        return RouteAnswers::error(404, "SUBSCRIPTION_NOT_FOUND", "No such subscription on the account.");
    }

    static bool hasLine(const SandboxServer& server, const std::string& account, const std::string& line) {
        auto lines = server.documents().get(account, "subscriptions");
        if (!lines || !lines->is_array()) return false;
        // The is_object() test has to come first, because value() throws on an entry that is not
        // an object.
        return std::any_of(lines->begin(), lines->end(),
                           [&](const json& entry) { return entry.is_object() && entry.value("id", "") == line; });
    }

    // The wallet stand-in's tokens: {"data": "wallet-token-<network>"} for the
    // network the body names ("VISA" pays with "wallet-token-visa").
    static bool isWalletFixtureToken(const json& info) {
        if (!isText(info, "paymentData") || !isText(info, "paymentNetwork")) return false;
        // "paymentData" is JSON written inside a text field, so it is parsed a second time here.
        const auto token = RouteAnswers::jsonObject(info["paymentData"].get<std::string>());
        if (!token || !isText(*token, "data")) return false;
        std::string network = info["paymentNetwork"].get<std::string>();
        // Without this test an empty network would be matched by the bare text "wallet-token-".
        if (network.empty()) return false;
        // The unsigned char parameter matters: tolower is undefined for the negative values a
        // plain char can hold.
        std::transform(network.begin(), network.end(), network.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return (*token)["data"].get<std::string>() == "wallet-token-" + network;
    }

    // The method the body pays with: a stored method, a card token, a bank
    // account or a wallet payment.
    static std::optional<SandboxResponse> payer(const SandboxServer& server, BillingLedger& ledger,
                                                const RouteCall& call, const json& body, const std::string& account,
                                                Payer& found) {
        // The branches are tried in order and the first that fits decides: a body with
        // "paymentMethodId" is paid by the stored method even if it also carries a type or wallet
        // data. Returning nullopt means accepted, with `found` filled in; anything else is the
        // refusal to send.
        if (isText(body, "paymentMethodId")) {
            // The account's stored methods pay for its owner or an authorised
            // user signed in: a device session, or a line's user, pays with a
            // card or the wallet (express pay).
            if (auto refused = RouteAnswers::refuseUnlessAccountHolder(server, call, account)) return refused;
            const auto id = body["paymentMethodId"].get<std::string>();
            for (const auto& method : ledger.read(account)->value("paymentMethods", json::array())) {
                if (method.value("id", "") == id) {
                    found = {method.value("type", ""), method.value("nickname", "")};
                    return std::nullopt;
                }
            }
            return RouteAnswers::error(404, "PAYMENT_METHOD_NOT_FOUND", "No such payment method.");
        }
        const std::string type = isText(body, "type") ? body["type"].get<std::string>() : "";
        if (type == "CREDIT_CARD" || type == "DEBIT_CARD") {
            std::string card;
            if (auto refused = ledger.redeemCard(call, body, card)) return refused;
            if (!isText(body, "expDate") || !isText(body, "securityCode")) return RouteAnswers::badRequest();
            if (BillingLedger::isDeclined(card)) {
                return RouteAnswers::error(400, "CARD_DECLINED", "The card was declined.");
            }
            // The history shows brand and last four digits, such as "VISA 1111". Four characters
            // are the least this can take: with fewer, size() - 4 wraps round and substr throws.
            found = {type, BillingLedger::brandOf(card) + " " + card.substr(card.size() - 4)};
            return std::nullopt;
        }
        if (type == "CHECKING_ACCOUNT" || type == "SAVINGS_ACCOUNT") {
            // So do bank accounts: express pay is by card or wallet.
            if (auto refused = RouteAnswers::refuseUnlessAccountHolder(server, call, account)) return refused;
            if (!isText(body, "routingNumber") || !isText(body, "number") ||
                !BillingLedger::isBankAccount(body["routingNumber"].get<std::string>(),
                                              body["number"].get<std::string>())) {
                return RouteAnswers::error(400, "INVALID_BANK_ACCOUNT", "The bank account is not valid.");
            }
            const auto number = body["number"].get<std::string>();
            found = {type, "Bank account " + number.substr(number.size() - 4)};
            return std::nullopt;
        }
        if (body.contains("applePayInfo") && body["applePayInfo"].is_object()) {
            if (!isWalletFixtureToken(body["applePayInfo"])) {
                return RouteAnswers::error(400, "WALLET_TOKEN_REFUSED", "The wallet payment could not be read.");
            }
            found = {"APPLE_PAY", "Wallet"};
            return std::nullopt;
        }
        // Reached when the body names no stored method, has no known type and holds no wallet
        // object.
        return RouteAnswers::badRequest();
    }

    // The checks run from the cheapest to the one with an effect: flags, account kind, amount, and
    // then payer, which may redeem a single-use card token. The account is changed only after all
    // of them pass.
    static SandboxResponse pay(SandboxServer& server, BillingLedger& ledger, const RouteCall& call,
                               const std::string& account) {
        auto query = RouteAnswers::query(call.request);
        for (const char* flag : {"isGuestPay", "isUsgBan"}) {
            // Both flags must be spelled out as exactly "true" or "false"; leaving one out is
            // refused, not read as false.
            if (query[flag] != "true" && query[flag] != "false") return RouteAnswers::badRequest();
        }
        const auto population = server.accounts();
        const auto* known = population ? population->account(account) : nullptr;
        // The flag is compared only for an account found in the server's population; for any other
        // account the check is skipped.
        if (known && known->government != (query["isUsgBan"] == "true")) {
            return RouteAnswers::error(400, "USG_BAN_MISMATCH", "The government flag does not match the account.");
        }
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        const auto amount = BillingLedger::amountOf(body);
        if (!amount) return RouteAnswers::error(400, "INVALID_AMOUNT", "The amount is not valid.");
        Payer paidWith;
        if (auto refused = payer(server, ledger, call, body, account, paidWith)) return *refused;

        json answer;
        ledger.change(account, [&](json& document) {
            auto& status = document["financialStatus"];
            // Lowers a figure but stops at zero. With 50 due, 20 of it past due, a payment of 30
            // leaves 20 due and nothing past due. A payment of 80 leaves both at zero, and an
            // "arBalance" of 50 becomes -30.
            auto lower = [&](const char* key) {
                status[key] = BillingLedger::cents(std::max(0.0, status.value(key, 0.0) - *amount));
            };
            lower("totalDue");
            lower("pastDueAmount");
            // What is paid over the balance stays on the account as a credit
            // (a balance below zero) that the next bill takes off.
            status["arBalance"] = BillingLedger::cents(status.value("arBalance", 0.0) - *amount);
            // Derived from the amount lowered above, so it has to follow that step; computed
            // earlier, it would still report the account as past due.
            status["pastDue"] = status.value("pastDueAmount", 0.0) > 0;
            status["lastPayment"] = *amount;
            status["recentPaymentsTotal"] = BillingLedger::cents(status.value("recentPaymentsTotal", 0.0) + *amount);
            // Called after the figures are lowered, so that it works on the document as this
            // payment leaves it.
            BillingLedger::settleAutomaticPayment(document);
            const auto confirmation = BillingLedger::confirmation(document, account);
            auto& history = document["pastPayments"];
            // An account's first payment finds JSON null here, and insert throws on anything but
            // an array.
            if (!history.is_array()) history = json::array();
            // Inserted at the front, so the history lists the newest payment first.
            history.insert(history.begin(), json{{"amount", *amount},
                                                 {"confirmationNumber", confirmation},
                                                 {"date", BillingLedger::today()},
                                                 {"autopayInd", false},
                                                 {"nickname", paidWith.nickname},
                                                 {"type", paidWith.type}});
            // The payment id swaps the first four characters of the confirmation for "PAY-": a
            // confirmation "ABC-123" would give "PAY-123". It therefore relies on a confirmation
            // at least four characters long.
            answer = {{"confirmation", confirmation}, {"paymentId", "PAY-" + confirmation.substr(4)}};
        });
        return RouteAnswers::json(answer);
    }

    // A contract bought out is closed: the device is the customer's own, so the
    // lease or loan leaves the line's contracts (nothing more to pay, no purchase
    // option to sign) and an installment agreement made to buy it is cancelled.
    // Its buyout figures stay, at nothing.
    static void closeContract(json& document, const std::string& line, const std::string& sequence) {
        auto& contracts = document["lines"][line]["contracts"];
        if (contracts.is_array()) {
            for (auto it = contracts.begin(); it != contracts.end(); ++it) {
                if (!it->is_object()) continue;
                // The contract stores its sequence as a number and the request sends text, so the
                // number is turned into text to compare: 7 matches "7" but not "07". A contract
                // with neither field counts as -1.
                const auto number = it->contains("leaseSequenceNumber") ? it->value("leaseSequenceNumber", -1)
                                                                        : it->value("loanSequenceNumber", -1);
                if (std::to_string(number) == sequence) {
                    contracts.erase(it);
                    // The loop must end here, as erasing from the array invalidates the iterator.
                    break;
                }
            }
        }
        auto loans = document.find("loans");
        if (loans == document.end() || !loans->is_object()) return;
        // Agreements are keyed by line and sequence joined with a bar: line "S1" and sequence "7"
        // give "S1|7". An agreement is marked and kept, unlike the contract, which is removed.
        auto loan = loans->find(line + "|" + sequence);
        if (loan != loans->end() && loan->is_object()) (*loan)["status"] = "CANCELLED";
    }

    // Pays on one lease's buyout, in full or in part. The amount is judged inside the update of
    // "contracts", against the figure stored at that moment, and the verdict is carried out in
    // `outcome`. The account's balance and payment history are not altered by this route.
    static SandboxResponse payOff(SandboxServer& server, BillingLedger& ledger, const RouteCall& call,
                                  const std::string& account, bool partial) {
        const auto line = call.parameters.at("subscriptionId");
        if (!hasLine(server, account, line)) return unknownLine();
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        const auto amount = BillingLedger::amountOf(body);
        if (!amount) return RouteAnswers::error(400, "INVALID_AMOUNT", "The amount is not valid.");
        if (!isText(body, "sequenceNumber")) return RouteAnswers::badRequest();
        const auto sequence = body["sequenceNumber"].get<std::string>();
        Payer paidWith;
        if (auto refused = payer(server, ledger, call, body, account, paidWith)) return *refused;

        std::optional<SandboxResponse> outcome;
        server.documents().update(account, "contracts", [&](json& document) {
            // Leaving without setting `outcome` is how an unknown line or sequence is reported; it
            // becomes the 404 after the update.
            if (!document.contains("lines") || !document["lines"].contains(line)) return;
            auto& buyout = document["lines"][line]["buyout"];
            if (!buyout.is_object() || !buyout.contains(sequence)) return;
            auto& figures = buyout[sequence];
            const double owed = figures.value("totalPayoffAmount", 0.0);
            // Amounts are floating point, so they are compared with half a cent of tolerance. With
            // 100.00 owed, a payoff of 100.00 passes and 99.99 is refused; as a partial payment
            // 99.99 passes and 100.00 is refused, because paying everything has to go through the
            // payoff route, which also closes the contract.
            if (owed <= 0) {
                outcome = RouteAnswers::error(409, "NOTHING_TO_PAY_OFF", "The lease is paid off.");
            } else if (!partial && std::fabs(*amount - owed) > 0.005) {
                outcome = RouteAnswers::error(400, "PAYOFF_AMOUNT_MISMATCH", "A payoff pays the whole buyout.");
            } else if (partial && *amount >= owed - 0.005) {
                outcome = RouteAnswers::error(400, "PARTIAL_AMOUNT_TOO_HIGH", "A partial payment pays less than the buyout.");
            } else {
                // A partial payment of 120 on 300 leaves 180. The customer's share falls by the
                // same 120 but stops at zero, so a share of 250 becomes 130 and one of 100 becomes
                // 0. A payoff writes exact zeros, leaving no rounding remainder that would count
                // as still owed.
                figures["totalPayoffAmount"] = partial ? BillingLedger::cents(owed - *amount) : 0.0;
                figures["amtFromCustToPurchase"] =
                    partial ? BillingLedger::cents(std::max(0.0, figures.value("amtFromCustToPurchase", 0.0) - *amount))
                            : 0.0;
                // A partial payment leaves the unbilled tax and the contract as they are, since
                // the lease goes on.
                if (!partial) {
                    figures["unbilledTaxAmount"] = 0.0;
                    closeContract(document, line, sequence);
                }
                outcome = RouteAnswers::json(json::object());
            }
        });
        if (!outcome) return RouteAnswers::error(404, "BUYOUT_NOT_AVAILABLE", "No buyout for that lease.");
        // A refusal returns before the ledger is touched, so a confirmation is made only for a
        // payment that was applied.
        if (outcome->status != 200) return *outcome;
        json answer;
        ledger.change(account, [&](json& document) {
            const auto confirmation = BillingLedger::confirmation(document, account);
            answer = {{"confirmation", confirmation}, {"paymentId", "PAY-" + confirmation.substr(4)}};
        });
        return RouteAnswers::json(answer);
    }

    SandboxServer& server_;
    std::shared_ptr<BillingLedger> ledger_;
    std::shared_ptr<const std::string> policy_;
};

} // namespace

void installPaymentsRoutes(SandboxServer& server) {
    const auto& fixtures = server.fixturesDir();
    // The policy file is read once, here, so editing it later does not alter the answers of a
    // running server. The handler copes with a null text by answering 500, and the other payment
    // routes do not depend on it.
    PaymentRoutes(server, RouteAnswers::fileContents(fixtures / "gateway" / "payment-channel-policy.json"))
        .install();
}

} // namespace sandbox
