#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veltro {

// The platform's error object as the debug log describes it. The desktop has
// no error class that builds a standard description from a domain, a code and
// a user-info dictionary, so the caller hands that description in whole
// instead of the user info: it is the only part of the error the log writes.
struct PlatformError {
    std::string domain;
    long code = 0;
    std::string description;  // the error's standard description
};

// The one debug log of all deliverables; writes only in QA mode (see VeltroCommon).
void showDebugMessage(const std::string& message,
                      const std::optional<PlatformError>& error = std::nullopt,
                      const std::string& file = "",
                      const std::string& function = "",
                      int line = 0);

// Splits into pieces of `length` user-perceived characters.
std::vector<std::string> splitByLength(const std::string& str, int length);

} // namespace veltro
