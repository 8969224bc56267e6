#pragma once

#include "Platform/System/Console.hpp"

#include <functional>
#include <string_view>

namespace platform {

// The system log: one entry per write(), at informational level. The message is
// passed as data, never as a format. With $VELTRO_LOG_STDERR=1 entries go to
// stderr, one line each.
class SystemLog {
public:
    using Sink = std::function<void(std::string_view)>;

    static void write(std::string_view message);
    // Captures every entry (tests); nullptr restores the system log.
    static void setSink(Sink sink);
};

} // namespace platform
