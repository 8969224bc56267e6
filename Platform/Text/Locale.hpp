#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The device's locale settings (read from DeviceInfo::current() on every call,
// so a change shows at once).
class Locale {
public:
    // Fixed English notation for text exchanged with servers.
    static constexpr std::string_view posix = "en_US_POSIX";

    // ICU form: "en_US", or "ja_JP@calendar=japanese" for another calendar.
    static std::string currentIdentifier();
    // Ordered BCP 47 tags ("es-MX", "en-US"); may be empty.
    static std::vector<std::string> preferredLanguages();
};

} // namespace platform
