#include "Sandbox/TargetingContent.hpp"

#include "Sandbox/SandboxServer.hpp"

#include <fstream>
#include <sstream>

namespace sandbox {

std::optional<std::string> targetingContent(const SandboxServer& server, const std::string& location) {
    if (location.empty() || location.find_first_of("/\\") != std::string::npos || location.front() == '.') {
        return std::nullopt;
    }
    std::ifstream file(server.fixturesDir() / "targeting" / (location + ".json"), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace sandbox
