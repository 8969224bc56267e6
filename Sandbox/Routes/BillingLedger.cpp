/*
 * Keeps an account's billing document and the rules that payment routes share. A route added
 * through addAccountRoute checks access and the document's existence before its handler runs.
 * Handlers can then validate amounts, cards and bank accounts with the helpers here and alter the
 * document through change(). The functions that take a document edit it in place and save nothing
 * themselves, so they belong inside such a change.
 */
#include "Sandbox/Routes/BillingLedger.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "Platform/Dispatch/Clock.hpp"
#include "Sandbox/CardTokenVault.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

// Empty text is not a number here. The cast is needed because isdigit is undefined for negative
// values, which a plain char can hold.
bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool startsWithAny(const std::string& number, std::initializer_list<const char*> prefixes) {
    for (const char* prefix : prefixes) {
        // Searching backward from position 0 can match only at the start, so this tests the prefix
        // without scanning the rest.
        if (number.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// A number that is too short gives -1, which lies outside every range brandOf tests. The text must
// be digits, as stoi throws when it finds none.
int leading(const std::string& number, std::size_t digits) {
    return number.size() < digits ? -1 : std::stoi(number.substr(0, digits));
}

} // namespace

std::optional<nlohmann::json> BillingLedger::read(const std::string& accountId) const {
    return server_.documents().get(accountId, kDocument);
}

bool BillingLedger::change(const std::string& accountId, const std::function<void(nlohmann::json&)>& change) {
    return server_.documents().update(accountId, kDocument, change);
}

// shared_from_this needs the ledger to be owned by a shared_ptr already, so routes cannot be added
// from its constructor. The handler keeps the ledger alive.
void BillingLedger::addAccountRoute(
    const std::string& method, const std::string& pathTemplate,
    std::function<SandboxResponse(const RouteCall&, const std::string& accountId)> handler) {
    Route route;
    route.method = method;
    route.pathTemplate = pathTemplate;
    route.requiresToken = true;
    route.handler = [self = shared_from_this(), handler = std::move(handler)](const RouteCall& call) {
        const auto found = call.parameters.find("accountId");
        const std::string account = found == call.parameters.end() ? "" : found->second;
        // Access is checked before existence, so a caller who is refused does not learn whether
        // the account has billing records.
        if (auto refused = RouteAnswers::forbidUnlessAllowed(self->server_, call, account)) return *refused;
        if (!self->read(account)) {
            return RouteAnswers::error(404, "BILLING_ACCOUNT_NOT_FOUND", "The account has no billing records.");
        }
        return handler(call, account);
    };
    server_.addRoute(std::move(route));
}

// The prefixes keep the two kinds of id apart: user 7 and account 7 become "user:7" and
// "account:7". The user is preferred when the token names one.
std::string BillingLedger::tokenHolder(const RouteCall& call) {
    if (!call.token) return "";
    const auto& owner = call.token->owner;
    return owner.userId.empty() ? "account:" + owner.accountId : "user:" + owner.userId;
}

// The result is the refusal, so nothing returned means success, and only then has `cardNumber`
// been set.
std::optional<SandboxResponse> BillingLedger::redeemCard(const RouteCall& call, const nlohmann::json& body,
                                                         std::string& cardNumber) {
    if (!body.contains("number") || !body["number"].is_string()) return RouteAnswers::badRequest();
    const auto presented = body["number"].get<std::string>();
    // Tested before redeeming, so that a real card number gets its own error and is never looked
    // up as a token.
    if (CardTokenVault::isCardNumber(presented)) {
        return RouteAnswers::error(400, "RAW_CARD_NUMBER_REFUSED", "Card numbers are accepted as tokens only.");
    }
    auto card = server_.cardTokens().redeem(presented, tokenHolder(call));
    if (!card) return RouteAnswers::error(400, "INVALID_CARD_TOKEN", "The card token is not valid.");
    cardNumber = *card;
    return std::nullopt;
}

bool BillingLedger::isBankAccount(const std::string& routingNumber, const std::string& accountNumber) {
    if (routingNumber.size() != 9 || !allDigits(routingNumber)) return false;
    if (accountNumber.size() < 4 || accountNumber.size() > 17 || !allDigits(accountNumber)) return false;
    // The weighted digits must add up to a multiple of ten. 123456780 gives 3+14+3+12+35+6+21+56+0
    // = 150 and passes; ending in 9 it gives 159 and fails.
    static constexpr int kWeights[] = {3, 7, 1, 3, 7, 1, 3, 7, 1};
    int sum = 0;
    for (int i = 0; i < 9; ++i) sum += (routingNumber[i] - '0') * kWeights[i];
    return sum % 10 == 0;
}

// Goes by the leading digits alone, without checking length or check digit. The prefixes and
// ranges do not overlap, so the order of the tests does not affect the result.
std::string BillingLedger::brandOf(const std::string& number) {
    if (startsWithAny(number, {"34", "37"})) return "AMEX";
    if (startsWithAny(number, {"300", "301", "302", "303", "304", "305", "36", "38"})) return "DINERS";
    if (startsWithAny(number, {"6011", "65"}) || (leading(number, 3) >= 644 && leading(number, 3) <= 649) ||
        (leading(number, 6) >= 622126 && leading(number, 6) <= 622925)) {
        return "DISCOVER";
    }
    if ((leading(number, 2) >= 51 && leading(number, 2) <= 55) ||
        (leading(number, 4) >= 2221 && leading(number, 4) <= 2720)) {
        return "MASTERCARD";
    }
    if (startsWithAny(number, {"4"})) return "VISA";
    return "other";
}

std::string BillingLedger::masked(const std::string& number) {
    if (number.size() <= 4) return number;
    // Keeps the length: "123456789" becomes "*****6789".
    return std::string(number.size() - 4, '*') + number.substr(number.size() - 4);
}

// Compares the whole number, so it has to be given the redeemed card number and not its token.
bool BillingLedger::isDeclined(const std::string& cardNumber) { return cardNumber == "4000000000000002"; }

std::optional<double> BillingLedger::amountOf(const nlohmann::json& body) {
    if (!body.contains("amount") || !body["amount"].is_number()) return std::nullopt;
    const double amount = body["amount"].get<double>();
    // Refuses amounts finer than a cent: 10.004 is 0.004 away from its rounded value. The small
    // tolerance lets 19.99 pass, though binary fractions cannot hold it exactly.
    if (!std::isfinite(amount) || amount <= 0 || std::fabs(cents(amount) - amount) > 1e-6) return std::nullopt;
    return amount;
}

double BillingLedger::cents(double amount) { return std::round(amount * 100) / 100; }

std::string BillingLedger::today() {
    using namespace std::chrono;
    // The time is cut to a whole day, which the calendar type needs. The padded year-first text
    // made from it sorts in date order.
    const year_month_day date{floor<days>(platform::Clock::current()->now())};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// Takes the larger of the stored counter and the history's highest number plus one: with a counter
// of 5 and a highest of 12, this payment gets 13 and the counter becomes 14. The document must be
// saved afterwards, or the counter's step is lost.
std::string BillingLedger::confirmation(nlohmann::json& document, const std::string& accountId) {
    // The account's numbers go on from the highest of its payment history.
    const std::string prefix = "CNF-" + accountId + "-";
    int highest = 0;
    for (const auto& payment : document.value("pastPayments", nlohmann::json::array())) {
        const std::string number = payment.is_object() ? payment.value("confirmationNumber", "") : "";
        if (number.rfind(prefix, 0) != 0) continue;
        const std::string digits = number.substr(prefix.size());
        // Nine digits always fit an int; longer ones could make stoi throw, so they are passed
        // over.
        if (digits.size() > 9 || !allDigits(digits)) continue;
        highest = std::max(highest, std::stoi(digits));
    }
    const int next = std::max(document.value("nextConfirmation", 1), highest + 1);
    document["nextConfirmation"] = next + 1;
    return prefix + std::to_string(next);
}

void BillingLedger::settleAutomaticPayment(nlohmann::json& document) {
    auto payments = document.find("futurePayments");
    if (payments == document.end() || !payments->is_array()) return;
    const auto& status = document["financialStatus"];
    const double due = status.value("totalDue", 0.0);
    const std::string dueDate = status.value("dueDate", "");
    nlohmann::json kept = nlohmann::json::array();
    for (auto payment : *payments) {
        // Just the automatic payment dated on the current due date is touched; others are kept as
        // they are, in their order. Without a due date none matches.
        const bool forThisBill = payment.is_object() && payment.value("paymentType", "") == "AUTOPAY" &&
                                 !dueDate.empty() && payment.value("date", "") == dueDate;
        if (forThisBill) {
            if (due <= 0) continue;
            if (payment.value("amount", 0.0) > due) payment["amount"] = cents(due);
        }
        kept.push_back(std::move(payment));
    }
    *payments = std::move(kept);
}

} // namespace sandbox
