#include "tests/journeys/support/SessionBus.hpp"

#include <cstdlib>

namespace journeys {

bool SessionBus::start(const std::filesystem::path& runtime, const std::filesystem::path& errors, std::string& why) {
    unsetenv("AT_SPI_BUS_ADDRESS");
    // No bus is named while it starts: a failed start leaves none that could be another session's.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string listen = "--address=unix:dir=" + runtime.string();
    if (!bus_.start({"dbus-daemon", "--session", "--nofork", "--print-address=1", listen}, errors, why)) return false;
    auto address = bus_.awaitLine([](const std::string& line) { return line.rfind("unix:", 0) == 0; }, 10);
    if (!address) {
        why = "the session bus gave no address (see " + errors.string() + ")";
        bus_.stop();
        return false;
    }
    address_ = *address;
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    return true;
}

bool SessionBus::sayAScreenReaderRuns(std::string& why) {
    // What a toolkit reads to export its windows to the accessibility bus.
    const int told = std::system("dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                                 "org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled "
                                 "variant:boolean:true >/dev/null 2>&1");
    if (told != 0) {
        why = "the session's accessibility status could not be set (is at-spi2-core installed?)";
        return false;
    }
    return true;
}

void SessionBus::stop() {
    bus_.stop();
    address_.clear();
}

} // namespace journeys
