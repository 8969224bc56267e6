/*
 * Registers the routes that list, add, change, delete and check payment methods, and the one that
 * issues card tokens. The account handlers share one BillingLedger and make their edits inside its
 * change call, so a method, its flags, the discounts and the scheduled payments are altered
 * together in one document. Requests are checked before that call, and a refused one leaves the
 * stored methods as they were. The free functions at the top keep the primary and automatic
 * payment flags consistent across the whole list, which is why handlers call them instead of
 * setting a flag on one method.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/CardTokenVault.hpp"
#include "Sandbox/JsonFields.hpp"
#include "Sandbox/Routes/BillingLedger.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The stored payment methods of an account (one primary, at most one paying
// automatically: switching automatic payment on or off also switches its
// monthly discount and the AUTOPAY payment to come), the server check of a new
// card or bank account, and the card tokenizer, which exchanges a card number
// for a short-lived, single-use token. The gateway takes cards as tokens only.
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kMethods = "/api/digital/pay/accounts/{accountId}/payment-methods";
constexpr const char* kTokenizer = "/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens";

bool isCardType(const std::string& type) { return type == "CREDIT_CARD" || type == "DEBIT_CARD"; }
bool isBankType(const std::string& type) { return type == "CHECKING_ACCOUNT" || type == "SAVINGS_ACCOUNT"; }

// The pointer leads into the array held by the document, so adding or erasing a method can
// invalidate it. An account with no method list gives nullptr, because iterating JSON null visits
// nothing.
json* findMethod(json& document, const std::string& id) {
    for (auto& method : document["paymentMethods"]) {
        if (method.value("id", "") == id) return &method;
    }
    return nullptr;
}

// A stored method keeps the ownership answer as text: "true", "false" or
// "undefined"; request bodies carry a Boolean.
json ownershipText(const json& answer) {
    if (answer.is_boolean()) return answer.get<bool>() ? "true" : "false";
    // Text is kept as it came, without checking that it is one of the three known words.
    if (answer.is_string()) return answer;
    return "undefined";
}

// Writes the flag on each method, which clears the former primary in the same pass. An id that
// matches none would leave the account without a primary, so callers pass the id of a stored
// method.
void makePrimary(json& document, const std::string& id) {
    for (auto& method : document["paymentMethods"]) method["isPrimary"] = method.value("id", "") == id;
}

// Automatic payment from the method `id` (none: off), with the discount and
// the AUTOPAY payment to come that follow it: the first automatic payment
// pays the open bill on its due date when an amount is due and that day has
// not passed; with nothing due (or the day gone) none is scheduled now, and
// the next bill's comes with it, on the next due date.
void payAutomaticallyWith(json& document, const std::string& id) {
    bool on = false;
    for (auto& method : document["paymentMethods"]) {
        method["isAutopay"] = method.value("id", "") == id;
        on = on || method["isAutopay"].get<bool>();
    }
    for (auto& code : document["monthlyAdjustmentCodes"]) {
        // Only adjustment codes whose "macType" list holds "AUTOPAY" follow the switch; other
        // discounts keep their values.
        const json kinds = code.value("macType", json::array());
        if (std::find(kinds.begin(), kinds.end(), "AUTOPAY") == kinds.end()) continue;
        // With an available discount of 5.0, switching on sets the current discount to 5.0 and
        // switching off sets it to 0.0. The available figure is left alone, so the discount can be
        // restored later.
        code["currentDiscount"] = on ? code.value("availableDiscount", 0.0) : 0.0;
        code["isExisting"] = on;
    }
    // The list is rebuilt without its AUTOPAY entries before one may be added, so moving automatic
    // payment from one method to another cannot leave two scheduled. Payments of other types keep
    // their order.
    json upcoming = json::array();
    for (const auto& payment : document["futurePayments"]) {
        if (payment.value("paymentType", "") != "AUTOPAY") upcoming.push_back(payment);
    }
    const json& status = document["financialStatus"];
    const double due = status.value("totalDue", 0.0);
    const std::string dueDate = status.value("dueDate", "");
    // The dates are compared as text, which follows the calendar only while both are written year
    // first with padded fields. With 45.50 due on 2026-03-20 and today 2026-03-14, one payment of
    // 45.50 is scheduled; on 2026-03-21 none is.
    if (on && due > 0 && !dueDate.empty() && dueDate >= BillingLedger::today()) {
        upcoming.push_back({{"amount", due}, {"paymentType", "AUTOPAY"}, {"date", dueDate}, {"paymentMethodId", id}});
    }
    document["futurePayments"] = upcoming;
}

class PaymentMethodRoutes {
public:
    explicit PaymentMethodRoutes(SandboxServer& server) : server_(server), ledger_(std::make_shared<BillingLedger>(server)) {}

    void install() {
        // The handlers hold their own share of the ledger, since the PaymentMethodRoutes object is
        // a temporary that is gone once install returns. Capturing `this` would leave them with a
        // dangling pointer.
        auto ledger = ledger_;
        ledger->addAccountRoute("GET", std::string("/api/digital/pay/v1/accounts/{accountId}/payment-methods"),
                                [ledger](const RouteCall&, const std::string& account) {
                                    const json document = *ledger->read(account);
                                    return RouteAnswers::json(
                                        {{"paymentMethods", document.value("paymentMethods", json::array())},
                                         {"monthlyAdjustmentCodes",
                                          document.value("monthlyAdjustmentCodes", json::array())}});
                                });
        ledger->addAccountRoute("POST", kMethods, [ledger](const RouteCall& call, const std::string& account) {
            return add(*ledger, call, account);
        });
        ledger->addAccountRoute("PUT", std::string(kMethods) + "/{methodId}",
                                [ledger](const RouteCall& call, const std::string& account) {
                                    return change(*ledger, call, account);
                                });
        ledger->addAccountRoute("DELETE", std::string(kMethods) + "/{methodId}",
                                [ledger](const RouteCall& call, const std::string& account) {
                                    return remove(*ledger, call, account);
                                });

        // The path names no account, so this route goes straight to the server instead of through
        // addAccountRoute, which hands its handlers an account id.
        Route validator;
        validator.method = "POST";
        validator.pathTemplate = "/api/digital/pay/payment-method-validator";
        validator.requiresToken = true;
        validator.handler = [ledger](const RouteCall& call) { return validate(*ledger, call); };
        server_.addRoute(std::move(validator));

        Route tokenizer;
        tokenizer.method = "POST";
        tokenizer.pathTemplate = kTokenizer;
        tokenizer.server = ServerKind::Tokenizer;
        tokenizer.requiresToken = true;
        // Captures the server object itself by reference, so the server has to outlive the
        // handler.
        tokenizer.handler = [&server = server_](const RouteCall& call) { return tokenize(server, call); };
        server_.addRoute(std::move(tokenizer));
    }

private:
    // {"pan": card number} -> {"token": ...}
    static SandboxResponse tokenize(SandboxServer& server, const RouteCall& call) {
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        // A missing number, one that is not text and one that fails the card check all get the
        // same answer, and no token is issued for them.
        if (!isText(body, "pan") || !CardTokenVault::isCardNumber(body["pan"].get<std::string>())) {
            return RouteAnswers::error(400, "INVALID_CARD_NUMBER", "The card number is not valid.");
        }
        return RouteAnswers::json(
            {{"token", server.cardTokens().issue(body["pan"].get<std::string>(), BillingLedger::tokenHolder(call))}});
    }

    // Builds the complete method first and stores it at the end, so each refusal on the way leaves
    // the account unchanged.
    static SandboxResponse add(BillingLedger& ledger, const RouteCall& call, const std::string& account) {
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        if (!isText(body, "type") || !isText(body, "number")) return RouteAnswers::badRequest();
        const auto type = body["type"].get<std::string>();
        json method = {{"type", type}, {"isAutopay", false}, {"isPrimary", false}};
        if (isCardType(type)) {
            // These fields are checked before the card is redeemed: a token works once, and an
            // incomplete body should not use it up.
            if (!isText(body, "expDate") || !isText(body, "name") || !isText(body, "zip")) {
                return RouteAnswers::badRequest();
            }
            std::string card;
            if (auto refused = ledger.redeemCard(call, body, card)) return *refused;
            if (BillingLedger::isDeclined(card)) {
                return RouteAnswers::error(400, "CARD_DECLINED", "The card was declined.");
            }
            method["creditCardType"] = BillingLedger::brandOf(card);
            // Only the masked form goes into the stored method; the full number lives in the local
            // `card` until the handler returns.
            method["number"] = BillingLedger::masked(card);
            for (const char* key : {"expDate", "name", "zip"}) method[key] = body[key];
            method["isCardAOOwned"] = ownershipText(body.value("isCardAOOwned", json()));
        } else if (isBankType(type)) {
            if (!isText(body, "routingNumber") ||
                !BillingLedger::isBankAccount(body["routingNumber"].get<std::string>(),
                                              body["number"].get<std::string>())) {
                return RouteAnswers::error(400, "INVALID_BANK_ACCOUNT", "The bank account is not valid.");
            }
            // Bank accounts reuse the card brand field, so readers of "creditCardType" must expect
            // CHECKING and SAVINGS there too.
            method["creditCardType"] = type == "CHECKING_ACCOUNT" ? "CHECKING" : "SAVINGS";
            method["number"] = BillingLedger::masked(body["number"].get<std::string>());
            method["routingNumber"] = BillingLedger::masked(body["routingNumber"].get<std::string>());
        } else {
            return RouteAnswers::badRequest();
        }
        if (isText(body, "nickname")) method["nickname"] = body["nickname"];
        ledger.change(account, [&](json& document) {
            // The counter lives in the account document and is not lowered on removal, so the id
            // of a deleted method is not given out again. For account "A1" the first id is
            // PM-A1-100 and the next PM-A1-101, even if the first has been removed by then.
            const int next = document.value("nextMethod", 100);
            document["nextMethod"] = next + 1;
            const std::string id = "PM-" + account + "-" + std::to_string(next);
            method["id"] = id;
            auto& methods = document["paymentMethods"];
            if (!methods.is_array()) methods = json::array();
            const bool first = methods.empty();
            methods.push_back(method);
            // The first method becomes primary whatever the body says, so an account with methods
            // has one to fall back on.
            if (first || flag(body, "isPrimary")) makePrimary(document, id);
            if (flag(body, "isAutopay")) payAutomaticallyWith(document, id);
            // Copies the stored method back, because the two calls above set flags in the document
            // and not in the local `method`; without this the answer would show both as false.
            method = *findMethod(document, id);
        });
        return RouteAnswers::json(method, 201);
    }

    static SandboxResponse change(BillingLedger& ledger, const RouteCall& call, const std::string& account) {
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        // "type" is required but not applied: a stored method keeps its type and number, and just
        // the fields handled below can change.
        if (!isText(body, "type")) return RouteAnswers::badRequest();
        const auto id = call.parameters.at("methodId");
        return onMethod(ledger, account, id, [&](json& document, json* method) {
            for (const char* key : {"expDate", "nickname", "zip"}) {
                if (isText(body, key)) (*method)[key] = body[key];
            }
            if (body.contains("isCardAOOwned")) (*method)["isCardAOOwned"] = ownershipText(body["isCardAOOwned"]);
            // Asking for false does nothing here. The primary moves only when another method
            // claims it, so a change cannot leave the account without one.
            if (flag(body, "isPrimary")) makePrimary(document, id);
            if (body.contains("isAutopay") && body["isAutopay"].is_boolean()) {
                // Switching off counts only for the method that is paying. If method A pays
                // automatically and a request sets "isAutopay" to false on B, A must go on paying,
                // while the same request on A ends automatic payment and its discount.
                const bool wasAutopay = findMethod(document, id)->value("isAutopay", false);
                if (body["isAutopay"].get<bool>()) {
                    payAutomaticallyWith(document, id);
                } else if (wasAutopay) {
                    payAutomaticallyWith(document, "");
                }
            }
        });
    }

    static SandboxResponse remove(BillingLedger& ledger, const RouteCall& call, const std::string& account) {
        const auto id = call.parameters.at("methodId");
        return onMethod(ledger, account, id, [&](json& document, json* method) {
            // Both flags are read before the erase, which shifts the later array elements and
            // leaves `method` unusable.
            const bool wasAutopay = method->value("isAutopay", false);
            const bool wasPrimary = method->value("isPrimary", false);
            auto& methods = document["paymentMethods"];
            for (auto it = methods.begin(); it != methods.end(); ++it) {
                if (it->value("id", "") == id) {
                    methods.erase(it);
                    break;
                }
            }
            // Automatic payment ends with its method and is not handed to another one, whereas the
            // primary role passes to the first method left. Removing the primary of 100, 101 and
            // 102 makes 101 primary.
            if (wasAutopay) payAutomaticallyWith(document, "");
            if (wasPrimary && !methods.empty()) makePrimary(document, methods[0].value("id", ""));
        });
    }

    // Runs `change` on the stored method `id` of the account: {} when it is
    // there, 404 "PAYMENT_METHOD_NOT_FOUND" when not.
    static SandboxResponse onMethod(BillingLedger& ledger, const std::string& account, const std::string& id,
                                    const std::function<void(json& document, json* method)>& change) {
        bool found = false;
        ledger.change(account, [&](json& document) {
            json* method = findMethod(document, id);
            if (!method) return;
            found = true;
            change(document, method);
        });
        if (!found) return RouteAnswers::error(404, "PAYMENT_METHOD_NOT_FOUND", "No such payment method.");
        return RouteAnswers::json(json::object());
    }

    static SandboxResponse validate(BillingLedger& ledger, const RouteCall& call) {
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        if (!isText(body, "type") || !isText(body, "number")) return RouteAnswers::badRequest();
        const auto type = body["type"].get<std::string>();
        if (type == "CHECKING_ACCOUNT") {
            // A bad bank account is a result and not an error here: the answer is still 200, with
            // "isValid" false.
            const bool valid = isText(body, "routingNumber") &&
                               BillingLedger::isBankAccount(body["routingNumber"].get<std::string>(),
                                                            body["number"].get<std::string>());
            return RouteAnswers::json({{"isValid", valid}, {"isPinlessDebit", false}});
        }
        std::string card;
        if (auto refused = ledger.redeemCard(call, body, card)) return *refused;
        // A declined card is likewise reported as not valid. The second value needs both
        // conditions: a VISA debit card gives true, while a VISA credit card or a debit card of
        // another brand gives false.
        return RouteAnswers::json({{"isValid", !BillingLedger::isDeclined(card)},
                                   {"isPinlessDebit", type == "DEBIT_CARD" && BillingLedger::brandOf(card) == "VISA"}});
    }

    SandboxServer& server_;
    std::shared_ptr<BillingLedger> ledger_;
};

} // namespace

void installPaymentMethodsRoutes(SandboxServer& server) { PaymentMethodRoutes(server).install(); }

} // namespace sandbox
