#pragma once

#include "Platform/System/Console.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The system log: one entry per write(), at informational level, sent to the
// system log's socket ("/dev/log") as the C library's syslog() would send it.
// The message is passed as data, never as a format. With $VELTRO_LOG_STDERR=1
// entries go to stderr, one line each.
// The socket is looked for once: when nothing listens there, entries are
// dropped without trying again for each one.
class SystemLog {
public:
    using Sink = std::function<void(std::string_view)>;

    static void write(std::string_view message);
    // Captures every entry (tests); nullptr restores the system log.
    static void setSink(Sink sink);
    // Another socket for the entries (tests); the next entry looks for it once.
    static void setSocketPath(std::string path);
};

} // namespace platform
