#pragma once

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
void installCTARoutes(SandboxServer& server);
void installUserPreferencesRoutes(SandboxServer& server);
void installContentRoutes(SandboxServer& server);
void installPushRoutes(SandboxServer& server);

// All of the above; the server calls it once, after its own routes.
void installFeatureRoutes(SandboxServer& server);

} // namespace sandbox
