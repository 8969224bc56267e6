#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

void installUsersRoutes(SandboxServer&) {}

} // namespace sandbox
