#pragma once

#include <optional>
#include <string>

namespace sandbox {

class SandboxServer;

// The content the marketing service's targeting holds for a location
// ("a1-test", ...): the text of `targeting/<location>.json` in the Sandbox's
// fixtures, unchanged; nothing for a location without a file (or a name
// that is not a plain file name).
std::optional<std::string> targetingContent(const SandboxServer& server, const std::string& location);

} // namespace sandbox
