#pragma once

// Folders the tests read or write, fixed when the build is configured. Only
// TestPaths.cpp is compiled with them, so every test file's command line is the
// same in every clone (the compiler cache serves them) and no test file has to
// be compiled on its own, outside its program's batches.
namespace testsupport {

const char* sourceRootFolder();        // the repository
const char* shippedResourcesFolder();  // the application's bundled resources
const char* sandboxFixturesFolder();   // the Sandbox's fixtures
const char* renderOutputFolder();      // where render tests write their grabs

} // namespace testsupport

#define VELTRO_SOURCE_ROOT (::testsupport::sourceRootFolder())
#define VELTRO_SHIPPED_RESOURCES (::testsupport::shippedResourcesFolder())
#define VELTRO_SANDBOX_FIXTURES (::testsupport::sandboxFixturesFolder())
#define VELTRO_RENDER_OUTPUT_DIR (::testsupport::renderOutputFolder())
