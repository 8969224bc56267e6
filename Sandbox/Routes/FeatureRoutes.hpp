#pragma once

#include <string>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

class SandboxServer;

// The routes of the domain features, one file each (Sandbox/Routes/<Feature>Routes.cpp).
void installUsersRoutes(SandboxServer& server);
void installAccountsRoutes(SandboxServer& server);
void installLinesRoutes(SandboxServer& server);
void installContractsRoutes(SandboxServer& server);
void installSecurityRoutes(SandboxServer& server);
// The location framework's configuration document and its upload endpoint.
void installCollectionRoutes(SandboxServer& server);
void installUsageRoutes(SandboxServer& server);
void installPlansRoutes(SandboxServer& server);
void installSalesContentRoutes(SandboxServer& server);
// Bills and payments: financial status, billing contact and paperless
// settings; stored payment methods and the card tokenizer; payments, payoffs,
// history, payments to come, the bill and the payment policy.
void installBillingRoutes(SandboxServer& server);
void installPaymentMethodsRoutes(SandboxServer& server);
void installPaymentsRoutes(SandboxServer& server);
void installReservationsRoutes(SandboxServer& server);
void installChatRoutes(SandboxServer& server);
void installCTARoutes(SandboxServer& server);
void installUserPreferencesRoutes(SandboxServer& server);
void installContentRoutes(SandboxServer& server);
// The pictures of each device item under /content/dam/veltro/devices/<item>/.
void installDevicePictureRoutes(SandboxServer& server);
void installPushRoutes(SandboxServer& server);
void installCatalogueRoutes(SandboxServer& server);
// The current cart of each account, its packages, summary and checkout status,
// and the order confirmation.
void installCartRoutes(SandboxServer& server);
// Marks every checkout section of the account's current cart complete (also
// POST /__sandbox/cart-sections {"accountId": ...}).
void markCartSectionsComplete(SandboxServer& server, const std::string& accountId);
// The store locator: search, favourite store, stock and appointments.
void installStoresRoutes(SandboxServer& server);
// The places service: places for a typed text (ZIP codes, cities, the stores' addresses).
void installGeocodingRoutes(SandboxServer& server);
void installContactUsRoutes(SandboxServer& server);
void installIssueReportsRoutes(SandboxServer& server);
void installClickReportsRoutes(SandboxServer& server);
// The order sections of the current cart: personal information, shipping and delivery.
void installCheckoutRoutes(SandboxServer& server);
// The agreement and automatic-upgrade sections of the current cart.
void installAgreementRoutes(SandboxServer& server);
// The payment options and payment of the current cart.
void installSalesPaymentRoutes(SandboxServer& server);

// The network-problem reports an account received so far ({"subscriberId",
// "report"} each, oldest first), and the number after which reports are
// refused with UNABLE_TO_POST_ISSUES (none: no limit).
std::vector<nlohmann::json> issueReportsReceived(const SandboxServer& server, const std::string& accountId);
void setIssueReportLimit(SandboxServer& server, std::optional<int> limit);
// While set, every report post loses its connection without an answer.
void setIssueReportsUnreachable(SandboxServer& server, bool unreachable);
// The click-report documents the collector accepted so far, oldest first.
std::vector<nlohmann::json> clickReportsReceived(const SandboxServer& server);
// The in-app web view's pages: each request's path, host and Cookie header.
void installWebPagesRoutes(SandboxServer& server);
std::vector<nlohmann::json> webPageRequestsReceived(const SandboxServer& server);
// The plans offered with a device of the catalogue, with their add-on services.
void installSalesPlansRoutes(SandboxServer& server);
// The financing offers of a cart, the chosen offer and the cart priced with one.
void installFinancingRoutes(SandboxServer& server);

// The shop's eligibility lookups (upgrade, add-a-line, contract termination, trade-in).
void installSalesEligibilityRoutes(SandboxServer& server);
// The number set-up (port-in) of an order's new lines.
void installPortInRoutes(SandboxServer& server);

// All of the above; the server calls it once, after its own routes.
void installFeatureRoutes(SandboxServer& server);

} // namespace sandbox
