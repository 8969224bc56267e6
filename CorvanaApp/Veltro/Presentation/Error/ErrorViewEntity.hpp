#pragma once

#include <optional>
#include <string>

namespace veltro {

// What one display of an error shows: the user's text, the presenter's
// optional title and the diagnostic text for the log.
struct ErrorViewEntity {
    std::string message;
    std::optional<std::string> title;
    std::string debugMessage;
};

} // namespace veltro
