/*
 * Reads wall time, steady time and the time zone name from the system. The zone is looked up
 * afresh on each call: the TZ variable first, then the /etc/localtime link, then /etc/timezone,
 * and UTC when none gives a name.
 */
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/AtomicFile.hpp"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace platform {

namespace {

// "/usr/share/zoneinfo/America/Chicago" -> "America/Chicago".
std::optional<std::string> zoneFromPath(const std::string& path) {
    static const std::string marker = "zoneinfo/";
    auto pos = path.rfind(marker);
    if (pos == std::string::npos) {
        return std::nullopt;
    }
    std::string zone = path.substr(pos + marker.size());
    // A path ending in "zoneinfo/posix/Europe/Paris" gives "Europe/Paris".
    for (const char* prefix : {"posix/", "right/"}) {
        std::string p(prefix);
        if (zone.compare(0, p.size(), p) == 0) {
            zone.erase(0, p.size());
        }
    }
    if (zone.empty()) {
        return std::nullopt;
    }
    return zone;
}

std::optional<std::string> zoneFromEnvironment() {
    const char* tz = std::getenv("TZ");
    if (tz == nullptr) {
        return std::nullopt;
    }
    std::string value(tz);
    if (!value.empty() && value.front() == ':') {
        value.erase(0, 1);
    }
    if (value.empty()) {
        return std::string("UTC");  // TZ set but empty means UTC
    }
    // An absolute path outside a zoneinfo directory gives nothing, and the caller goes on to the
    // system files. Other values are returned as written, without a check that such a zone exists.
    if (value.front() == '/') {
        return zoneFromPath(value);
    }
    return value;
}

std::optional<std::string> zoneFromSystem() {
    std::error_code ec;
    // When /etc/localtime is a plain file rather than a link, this sets `ec` and the text file is
    // tried next.
    auto target = std::filesystem::read_symlink("/etc/localtime", ec);
    if (!ec) {
        if (auto zone = zoneFromPath(target.string())) {
            return zone;
        }
    }
    if (const auto text = AtomicFile::read("/etc/timezone")) {
        std::string line = text->substr(0, text->find('\n'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
            line.pop_back();
        }
        if (!line.empty()) {
            return line;
        }
    }
    return std::nullopt;
}

} // namespace

TimePoint SystemClock::now() const {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

double SystemClock::monotonicSeconds() const {
    // The steady clock's epoch is arbitrary: use the result for differences and deadlines, not as
    // a date.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string SystemClock::timeZoneId() const {
    if (auto zone = zoneFromEnvironment()) {
        return *zone;
    }
    if (auto zone = zoneFromSystem()) {
        return *zone;
    }
    return "UTC";
}

} // namespace platform
