#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The process's standard output, one line per call.
class Console {
public:
    using Sink = std::function<void(std::string_view)>;

    // Writes `line` and a line break to stdout (or to the sink when one is set).
    static void writeLine(std::string_view line);
    // Captures every line (tests); nullptr restores stdout.
    static void setSink(Sink sink);
};

} // namespace platform
