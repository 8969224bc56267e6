#pragma once

#include "tests/journeys/support/BackgroundProgram.hpp"

#include <filesystem>
#include <string>

namespace journeys {

// A desktop session's bus of the journey's own, whose accessibility status
// says a screen reader runs: the programs started next on it (the
// DBUS_SESSION_BUS_ADDRESS of this process names it) export their windows
// to the accessibility bus, as they do on a desktop with one turned on.
class SessionBus {
public:
    // False with `why` when the bus does not start or its accessibility
    // status cannot be set; its own errors go to `errors`.
    bool start(const std::filesystem::path& errors, std::string& why);
    void stop() { bus_.stop(); }

private:
    BackgroundProgram bus_;
};

} // namespace journeys
