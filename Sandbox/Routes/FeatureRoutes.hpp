#pragma once

#include <string>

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
void installPushRoutes(SandboxServer& server);
void installCatalogueRoutes(SandboxServer& server);
// The current cart of each account, its packages, summary and checkout status,
// and the order confirmation.
void installCartRoutes(SandboxServer& server);
// Marks every checkout section of the account's current cart complete (also
// POST /__sandbox/cart-sections {"accountId": ...}).
void markCartSectionsComplete(SandboxServer& server, const std::string& accountId);

// All of the above; the server calls it once, after its own routes.
void installFeatureRoutes(SandboxServer& server);

} // namespace sandbox
