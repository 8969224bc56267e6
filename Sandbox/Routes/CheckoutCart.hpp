#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/RouteTable.hpp"

namespace sandbox {

class SandboxServer;

// What the checkout routes (order sections, payment, plans and financing,
// eligibility, number set-up) share of the account's current cart. The cart
// routes own the cart document, so these are defined with them
// (CartRoutes.cpp) and take the same lock.
struct CheckoutCart {
    // The account whose cart the path's {cartId} names ("CURRENT": the
    // caller's), that cart's id and its details as GET /carts/{cartId}
    // answers them; or the refusal the cart routes give (no token, another
    // account's cart, an unknown cart, an order placed already).
    std::string accountId;
    std::string cartId;
    nlohmann::json details;
    // The same details before the financing offer chosen for the cart (if any).
    nlohmann::json unfinancedDetails;
    // The sales-tax rate of the cart's ZIP code (for pricing it with an offer).
    double taxRate = 0;
    std::optional<SandboxResponse> refusal;

    static CheckoutCart of(SandboxServer& server, const RouteCall& call);

    // The body the last write of section `name` stored for the account's
    // current cart; nothing before the first write (and after the order is
    // placed, when the account gets a new cart).
    static std::optional<nlohmann::json> section(SandboxServer& server, const std::string& accountId,
                                                 const std::string& name);
    // Stores the section's body for the account's current cart; when
    // `completes` names a checkout section (e.g. "CONTACT_INFO"), that section
    // counts as complete in the cart status from now on.
    static void storeSection(SandboxServer& server, const std::string& accountId, const std::string& name,
                             nlohmann::json body, const std::string& completes = "");

    // The account holder's personal information as the checkout starts with
    // it, in the shape of the order's "account" section: the account's name
    // (account document), the account owner's e-mail address (users
    // document), and the phone number and address of the billing contact
    // (billing document), else of the account's primary line (subscriptions
    // document). What the account's documents lack is left out.
    static nlohmann::json holder(const SandboxServer& server, const std::string& accountId);

    // Why the account's line may not be upgraded, as every lookup and the
    // cart say it: "PENDING_UPGRADE_TRANSACTION" once an order upgrading it
    // is placed, else the failure code sales/eligibility.json gives the line;
    // nothing for a line that may upgrade.
    static std::optional<std::string> upgradeRefusal(const SandboxServer& server, const std::string& accountId,
                                                     const std::string& subscriptionId);
    // Whether the line may replace its device at full price only: the shop
    // lists it "NOT_UPGRADE_ELIGIBLE" (sales/eligibility.json), so the
    // catalogue offers its upgrade no contract in installments and the cart
    // takes none.
    static bool upgradesAtFullPriceOnly(const SandboxServer& server, const std::string& accountId,
                                        const std::string& subscriptionId);

    // What the line's device contract asks of an upgrade, as the
    // contract-termination lookup answers it: {contractTerminationStatus,
    // contractTerminationOptions} from sales/eligibility-contract-termination.json,
    // the fixture's default for a line it does not list.
    static nlohmann::json terminationInfo(const SandboxServer& server, const std::string& subscriptionId);

    // The three shapes of the sales error body: {"error":{"errors":[{code,
    // message}]}}, {"error":{"errors":{errorCode, errorDescription}}} and
    // {code, message}.
    static SandboxResponse errorList(int status, const std::string& code, const std::string& message);
    static SandboxResponse errorObject(int status, const std::string& code, const std::string& message);
    static SandboxResponse errorTopLevel(int status, const std::string& code, const std::string& message);
    // The refusal of a name not written as a person's name is
    // (veltro::PersonName): 400 "INVALID_NAME".
    static SandboxResponse notAName();
};

} // namespace sandbox
