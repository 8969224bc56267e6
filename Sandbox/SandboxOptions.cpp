#include "Sandbox/SandboxOptions.hpp"

#include <cstdlib>

#ifndef VELTRO_SANDBOX_FIXTURES_DIR
#define VELTRO_SANDBOX_FIXTURES_DIR "Sandbox/fixtures"
#endif

namespace sandbox {

std::filesystem::path SandboxOptions::defaultFixturesDir() {
    if (const char* dir = std::getenv("VELTRO_SANDBOX_FIXTURES"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return VELTRO_SANDBOX_FIXTURES_DIR;
}

} // namespace sandbox
