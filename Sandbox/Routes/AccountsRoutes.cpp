#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

void installAccountsRoutes(SandboxServer&) {}

} // namespace sandbox
