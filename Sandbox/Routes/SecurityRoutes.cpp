#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

void installSecurityRoutes(SandboxServer&) {}

} // namespace sandbox
