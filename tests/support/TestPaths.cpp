/*
 * Returns folder paths from macros that the build must define as string literals; without them
 * this does not compile.
 */
#include "tests/support/TestPaths.hpp"

namespace testsupport {

const char* sourceRootFolder() { return VELTRO_TEST_SOURCE_ROOT; }
const char* shippedResourcesFolder() { return VELTRO_TEST_SHIPPED_RESOURCES; }
const char* sandboxFixturesFolder() { return VELTRO_TEST_SANDBOX_FIXTURES; }
const char* renderOutputFolder() { return VELTRO_TEST_RENDER_OUTPUT; }

} // namespace testsupport
