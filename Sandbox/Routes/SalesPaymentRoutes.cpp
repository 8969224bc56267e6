/*
 * Serves the payment step of an order: the options on offer, the payment last accepted and the
 * posting of a new one. One shared SalesPaymentRoutes object stands behind the three routes, and a
 * common wrapper resolves the cart and checks the version before a handler runs. The posting
 * checks the payment by its type and builds a reduced copy of it, which is both stored for the
 * account and answered, so the reading route can return the stored section unchanged. Months are
 * compared as plain counts, both to date the expired cards and to refuse them.
 */
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/AccountDocuments.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Sandbox/CardTokenVault.hpp"
#include "Sandbox/FixtureDates.hpp"
#include "Sandbox/JsonFields.hpp"
#include "Sandbox/Routes/BillingLedger.hpp"
#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/PersonName.hpp"

// The payment section of the current cart ("version: v2" on all three): the
// payment options of sales/payment.json, and the payment of the order, which
// is a stored wallet card of those options with a 3- or 4-digit security
// code, a new card given as a token of the card tokenizer (single use, the
// holder's own; a raw card number is refused), or a wallet payment. The
// payment read answers the last accepted payment without the security code,
// the token or the card number (a new card shows its last four digits); an
// accepted payment completes PAYMENT_INFO. The stored cards of
// sales/payment-expired-cards.json expired the given months before the run's
// month; such a card is offered (shown as expired) but refused as payment.
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kPaymentOrders = "/api/digital/inappupgrade/orders/";
// Writing in pay and reading in payment have to use this same section name, or an accepted payment
// would not be found again.
constexpr const char* kPaymentSection = "payment";

// Accepts "123" and "1234" but not "12" or "12a". The characters are taken as unsigned char
// because isdigit is undefined for negative values.
bool isSecurityCode(const std::string& code) {
    return (code.size() == 3 || code.size() == 4) &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

SandboxResponse refused(const std::string& code, const std::string& message) {
    return CheckoutCart::errorList(400, code, message);
}

// Its only member is a reference to the server, so requests share no state through this object,
// and the server has to outlive it.
class SalesPaymentRoutes {
public:
    explicit SalesPaymentRoutes(SandboxServer& server) : server_(server) {}

    // The pointer passed in has to own this very object. The stored handlers capture it, and that
    // keeps the object alive after the install function has returned.
    void install(const std::shared_ptr<SalesPaymentRoutes>& self) {
        const std::string orders = kPaymentOrders;
        auto route = [this, self](const char* method, std::string path,
                                  SandboxResponse (SalesPaymentRoutes::*handler)(const RouteCall&, const CheckoutCart&)) {
            server_.addRoute({method, std::move(path), ServerKind::Gateway, true, "",
                              [self, handler](const RouteCall& call) {
                                  // The order decides which error the client sees: a cart that is
                                  // refused answers before a wrong version does. Handlers can rely
                                  // on getting a cart without a refusal.
                                  auto cart = CheckoutCart::of(self->server_, call);
                                  if (cart.refusal) return *cart.refusal;
                                  if (call.request.header("version").value_or("") != "v2") {
                                      return refused("UNSUPPORTED_VERSION", "This resource needs the header version: v2.");
                                  }
                                  return ((*self).*handler)(call, cart);
                              }});
        };
        route("GET", orders + "{cartId}/payment/options", &SalesPaymentRoutes::options);
        route("GET", orders + "{cartId}/payment", &SalesPaymentRoutes::payment);
        route("POST", orders + "{cartId}/payment", &SalesPaymentRoutes::pay);
    }

private:
    json paymentOptions() const {
        return RouteAnswers::fixtureObject(server_, "sales/payment.json").value("options", json::object());
    }

    // The run's month as year * 12 + month - 1 (documents without a written
    // day run on the clock's day).
    int runMonth() const {
        std::string day = server_.documents().dates().runDay();
        if (day.empty()) {
            // Whole days are wanted here: dateText is given the number of days since the clock's
            // epoch, not a time of day.
            const auto now = std::chrono::floor<std::chrono::days>(platform::Clock::current()->now());
            day = FixtureDates::dateText(static_cast<int>(now.time_since_epoch().count()));
        }
        int year = 0;
        int month = 0;
        // Only the year and month are read: "2025-01-15" gives 2025 * 12 + 0 = 24300. A text that
        // does not fit gives 0, and no ordinary expiry date lies before that.
        if (std::sscanf(day.c_str(), "%d-%d", &year, &month) != 2) return 0;
        return year * 12 + month - 1;
    }

    // "MM/yy" of the month `monthsBefore` months before the run's month.
    std::string monthBeforeRun(int monthsBefore) const {
        // Counting in months carries the year over by itself. One month before January 2025 is
        // 24300 - 1 = 24299; the remainder 11 gives month 12 and the quotient 2024 gives year 24,
        // so the text is "12/24".
        const int index = runMonth() - monthsBefore;
        char text[8];
        std::snprintf(text, sizeof text, "%02d/%02d", index % 12 + 1, (index / 12) % 100);
        return text;
    }

    // An expiry "MM/yy" of a month before the run's month.
    bool expiredByRun(const std::string& expiry) const {
        int month = 0;
        int year = 0;
        // An expiry that cannot be read counts as not expired. Two-digit years are taken as 20yy,
        // and the comparison is strict: in a run of January 2025 "12/24" has expired, while
        // "01/25" is still good for that month.
        if (std::sscanf(expiry.c_str(), "%d/%d", &month, &year) != 2) return false;
        return (2000 + year) * 12 + month - 1 < runMonth();
    }

    // Builds the full wallet: the regular cards first, then the expired ones with dates worked out
    // for the current run. The options route and pay both use it, so what is shown and what can be
    // chosen agree.
    json paymentOptionsWithExpired() const {
        json options = paymentOptions();
        // The [] adds the key when it is missing, and the next line turns whatever is not an array
        // into an empty one, so the push_back below has a list to work on.
        auto& cards = options["accountCreditCards"];
        if (!cards.is_array()) cards = json::array();
        const auto expired = RouteAnswers::fixtureObject(server_, "sales/payment-expired-cards.json");
        for (auto card : expired.value("accountCreditCards", json::array())) {
            // A card that gives no number of months expired one month ago. The field is removed
            // afterwards, as it only steers the date and is not part of the card sent to the
            // client.
            const int months = card.value("expiredMonthsBeforeRun", 1);
            card.erase("expiredMonthsBeforeRun");
            card["expirationDate"] = monthBeforeRun(months);
            cards.push_back(std::move(card));
        }
        return options;
    }

    // The options do not depend on the cart; it only had to be accepted by the wrapper.
    SandboxResponse options(const RouteCall&, const CheckoutCart&) {
        return RouteAnswers::json(paymentOptionsWithExpired());
    }

    SandboxResponse payment(const RouteCall&, const CheckoutCart& cart) {
        auto stored = CheckoutCart::section(server_, cart.accountId, kPaymentSection);
        // Before a payment has been accepted there is no section, and the answer is an empty
        // object, not an error.
        return RouteAnswers::json(stored ? *stored : json::object());
    }

    // The billing ZIP codes of sales/address-verification.json fail the
    // address verification of a payment: the billing address the payment
    // gives for its card, else the cart's personal information.
    bool billingAddressFailsVerification(const CheckoutCart& cart, const json& payment) const {
        // The address given with the payment wins if it is an object, even when the account's own
        // address would fail. With neither address to look at, the payment passes.
        json address = payment.value("paymentAddress", json());
        if (!address.is_object()) {
            const auto account = CheckoutCart::section(server_, cart.accountId, "account");
            if (!account) return false;
            address = account->value("address", json::object());
        }
        // Without a ZIP code written as text there is nothing to compare, so the address passes.
        if (!address.is_object() || !address.value("zip", json()).is_string()) return false;
        const auto zip = address["zip"].get<std::string>();
        const auto rules = RouteAnswers::fixtureObject(server_, "sales/address-verification.json");
        for (const auto& listed : rules.value("unverifiableBillingZips", json::array())) {
            // The whole text has to be equal: a listed "12345" does not match "12345-6789".
            if (listed.is_string() && listed.get<std::string>() == zip) return true;
        }
        return false;
    }

    // Each refusal returns before the one call that stores, so a failed attempt leaves the payment
    // section as it was. The branch for the payment type adds its own part to the copy, and the
    // address check comes last for all types.
    SandboxResponse pay(const RouteCall& call, const CheckoutCart& cart) {
        auto body = RouteAnswers::jsonObject(call.request.body);
        if (!body || !isText(*body, "paymentType")) return RouteAnswers::badRequest();
        const auto type = (*body)["paymentType"].get<std::string>();
        // Fields enter this copy by name, so whatever else the request holds stays out of the
        // stored section and the answer. The address is the exception: it is taken over whole.
        json kept = {{"paymentType", type}};
        if (body->contains("paymentAddress") && (*body)["paymentAddress"].is_object()) {
            kept["paymentAddress"] = (*body)["paymentAddress"];
        }
        if (type == "EXISTING_CARD") {
            const auto card = body->value("accountCreditCardInfo", json::object());
            if (!isText(card, "walletEntryUniqueID")) return refused("INVALID_WALLET_CARD", "Choose a stored card.");
            const auto wallet = card["walletEntryUniqueID"].get<std::string>();
            json stored;
            // The expired cards are searched as well, so choosing one leads to CARD_EXPIRED and
            // not to the answer for a card that is not in the wallet.
            for (const auto& candidate : paymentOptionsWithExpired().value("accountCreditCards", json::array())) {
                if (candidate.value("walletEntryUniqueID", "") == wallet) stored = candidate;
            }
            if (stored.is_null()) return refused("INVALID_WALLET_CARD", "The stored card is not in the wallet.");
            // Judged by the date of the stored card, not by one in the request, so a client cannot
            // renew a card by sending a later date.
            if (expiredByRun(stored.value("expirationDate", ""))) {
                return refused("CARD_EXPIRED", "The stored card has expired.");
            }
            if (!isText(card, "securityCode") || !isSecurityCode(card["securityCode"].get<std::string>())) {
                return refused("INVALID_SECURITY_CODE", "Enter the card's 3- or 4-digit security code.");
            }
            // The date kept is the one from the request if it gives one, otherwise that of the
            // stored card.
            kept["accountCreditCardInfo"] = {{"walletEntryUniqueID", wallet},
                                             {"expirationDate", card.value("expirationDate", stored.value("expirationDate", ""))}};
        } else if (type == "NEW_CARD") {
            const auto card = body->value("orderCreditCardInfo", json::object());
            if (!isText(card, "cardEphemeralToken") || !isText(card, "creditCardType")) {
                return refused("INVALID_CARD_TOKEN", "The card token is not valid.");
            }
            const auto presented = card["cardEphemeralToken"].get<std::string>();
            // Tested before the token is redeemed, so a raw card number gets its own refusal and
            // is not passed to redeem.
            if (CardTokenVault::isCardNumber(presented)) {
                return refused("RAW_CARD_NUMBER_REFUSED", "Card numbers are accepted as tokens only.");
            }
            // The holder is worked out from the call itself, not read from the body. When no
            // number comes back, the answer is the same as for a missing token.
            auto number = server_.cardTokens().redeem(presented, BillingLedger::tokenHolder(call));
            if (!number) return refused("INVALID_CARD_TOKEN", "The card token is not valid.");
            // Unlike for a stored card, the code may be left out here; one that is sent has to be
            // text of 3 or 4 digits.
            if (card.contains("securityCode") &&
                (!card["securityCode"].is_string() || !isSecurityCode(card["securityCode"].get<std::string>()))) {
                return refused("INVALID_SECURITY_CODE", "Enter the card's 3- or 4-digit security code.");
            }
            // Keeps the length of the number but only its last four digits: sixteen digits become
            // twelve asterisks and four digits.
            kept["orderCreditCardInfo"] = {{"creditCardType", card["creditCardType"]},
                                           {"creditCardNumber", std::string(number->size() - 4, '*') + number->substr(number->size() - 4)},
                                           {"expirationDate", card.value("expirationDate", json())}};
            if (isText(card, "nameOnCard")) {
                // The name is optional, but one that is given has to pass the name check, or the
                // whole payment is refused.
                if (!veltro::PersonName::isWritten(card["nameOnCard"].get<std::string>())) return CheckoutCart::notAName();
                kept["orderCreditCardInfo"]["nameOnCard"] = card["nameOnCard"];
            }
        } else if (type == "APPLE_PAY") {
            const auto wallet = body->value("applePayInfo", json::object());
            // All five fields have to be present as text; the first one that is not ends the
            // payment.
            for (const char* key : {"displayName", "network", "paymentType", "paymentData", "transactionIdentifier"}) {
                if (!isText(wallet, key)) return refused("INVALID_WALLET_PAYMENT", "The wallet payment is incomplete.");
            }
            // The payment data is replaced by the word "stored", so the section shows that it was
            // sent without holding it.
            kept["applePayInfo"] = {{"displayName", wallet["displayName"]},
                                    {"network", wallet["network"]},
                                    {"paymentType", wallet["paymentType"]},
                                    {"paymentData", "stored"},
                                    {"transactionIdentifier", wallet["transactionIdentifier"]}};
        } else {
            return refused("PAYMENT_TYPE_NOT_ALLOWED", "This payment type is not offered for the order.");
        }
        // Gets the reduced copy and not the body, so an address that was not an object has already
        // been dropped and the account's address is used in its place.
        if (billingAddressFailsVerification(cart, kept)) {
            return refused("270403AVS", "The billing address could not be verified.");
        }
        CheckoutCart::storeSection(server_, cart.accountId, kPaymentSection, kept, "PAYMENT_INFO");
        return RouteAnswers::json(kept);
    }

    SandboxServer& server_;
};

} // namespace

void installSalesPaymentRoutes(SandboxServer& server) {
    // This local pointer ends with the function; the copies captured by the handlers are what
    // keeps the object.
    auto routes = std::make_shared<SalesPaymentRoutes>(server);
    routes->install(routes);
}

} // namespace sandbox
