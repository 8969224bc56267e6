#include "Platform/System/SystemLog.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <syslog.h>

namespace platform {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

SystemLog::Sink& sink() {
    static SystemLog::Sink s;
    return s;
}

bool toStandardError() {
    const char* value = std::getenv("VELTRO_LOG_STDERR");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

} // namespace

void SystemLog::write(std::string_view message) {
    Sink current;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        current = sink();
    }
    if (current) {
        current(message);
        return;
    }
    std::string text(message);
    if (toStandardError()) {
        text.push_back('\n');
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
        return;
    }
    // The message is an argument of "%s", never the format itself.
    ::syslog(LOG_INFO, "%s", text.c_str());
}

void SystemLog::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

} // namespace platform
