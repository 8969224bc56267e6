#pragma once

#include "tests/journeys/support/BackgroundProgram.hpp"

#include <filesystem>
#include <string>

namespace journeys {

// A desktop session's bus of the journey's own, its socket in the desktop's
// runtime folder: the programs started next (and the program in this
// process) find it in DBUS_SESSION_BUS_ADDRESS, as they do on a person's
// desktop, and never start one of their own (the bus library's autolaunch
// forks from whichever thread first asks for the bus).
class SessionBus {
public:
    // Starts the bus with `runtime` for its socket (the environment's
    // DISPLAY and XDG_RUNTIME_DIR go to the services it starts); false with
    // `why` when it does not start. Its own errors go to `errors`.
    bool start(const std::filesystem::path& runtime, const std::filesystem::path& errors, std::string& why);
    // The session's accessibility status says a screen reader runs: the
    // toolkits of the programs started next export their windows to the
    // accessibility bus, as they do on a desktop with one turned on. False
    // with `why` when the status cannot be set.
    static bool sayAScreenReaderRuns(std::string& why);
    // The bus's address while it runs (empty otherwise).
    const std::string& address() const { return address_; }
    void stop();

private:
    BackgroundProgram bus_;
    std::string address_;
};

} // namespace journeys
