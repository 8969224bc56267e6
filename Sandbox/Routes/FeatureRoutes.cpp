/*
 * Gathers the installers of the domain features into one call on the same server. A new feature
 * needs its installer declared in FeatureRoutes.hpp and called here; a declaration alone adds no
 * routes.
 */
#include "Sandbox/Routes/FeatureRoutes.hpp"

namespace sandbox {

// The financing, geocoding and device picture handlers keep the address of this server, not a
// copy, so the object must stay where it is for as long as its routes can be called.
void installFeatureRoutes(SandboxServer& server) {
    installUsersRoutes(server);
    installAccountsRoutes(server);
    installLinesRoutes(server);
    installContractsRoutes(server);
    installSecurityRoutes(server);
    installCollectionRoutes(server);
    installUsageRoutes(server);
    installPlansRoutes(server);
    installSalesContentRoutes(server);
    installBillingRoutes(server);
    installPaymentMethodsRoutes(server);
    installPaymentsRoutes(server);
    installReservationsRoutes(server);
    installChatRoutes(server);
    installCTARoutes(server);
    installUserPreferencesRoutes(server);
    installContentRoutes(server);
    installDevicePictureRoutes(server);
    installPushRoutes(server);
    installCatalogueRoutes(server);
    installCartRoutes(server);
    installStoresRoutes(server);
    installGeocodingRoutes(server);
    installContactUsRoutes(server);
    installIssueReportsRoutes(server);
    installClickReportsRoutes(server);
    installWebPagesRoutes(server);
    installSalesPlansRoutes(server);
    installFinancingRoutes(server);
    installSalesEligibilityRoutes(server);
    installPortInRoutes(server);
    installCheckoutRoutes(server);
    installAgreementRoutes(server);
    installSalesPaymentRoutes(server);
}

} // namespace sandbox
