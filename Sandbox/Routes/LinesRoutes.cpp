#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

void installLinesRoutes(SandboxServer&) {}

} // namespace sandbox
