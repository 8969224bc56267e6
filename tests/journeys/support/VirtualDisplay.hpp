#pragma once

#include "tests/journeys/support/BackgroundProgram.hpp"

#include <filesystem>
#include <string>

namespace journeys {

// An X server of the journey's own (Xvfb on the first free display), with a
// screen larger than the application's window; it ends with the journey.
// VELTRO_JOURNEY_DISPLAY names a display to use instead (to watch a journey).
class VirtualDisplay {
public:
    // False with `why` when no X server could be started.
    bool start(const std::filesystem::path& errors, std::string& why);
    // ":<n>"
    const std::string& name() const { return name_; }

private:
    BackgroundProgram server_;
    std::string name_;
};

} // namespace journeys
