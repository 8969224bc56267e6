#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

void installContractsRoutes(SandboxServer&) {}

} // namespace sandbox
