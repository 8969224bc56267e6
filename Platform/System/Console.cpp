/*
 * Sends each line to the installed sink, or to stdout when there is none.
 */
#include "Platform/System/Console.hpp"

#include <cstdio>
#include <mutex>
#include <string>

namespace platform {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

Console::Sink& sink() {
    static Console::Sink s;
    return s;
}

} // namespace

void Console::writeLine(std::string_view line) {
    Sink current;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        current = sink();
    }
    // The sink gets the line without a line break and runs outside the lock.
    if (current) {
        current(line);
        return;
    }
    // Text and break go out in one fwrite(), so lines from several threads do not interleave.
    std::string text(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void Console::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

} // namespace platform
