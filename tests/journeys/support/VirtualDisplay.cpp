#include "tests/journeys/support/VirtualDisplay.hpp"

#include <X11/Xlib.h>

#include <cctype>
#include <cstdlib>

namespace journeys {

bool VirtualDisplay::start(const std::filesystem::path& errors, std::string& why) {
    // A person who wants to watch names a display of their own.
    if (const char* watched = std::getenv("VELTRO_JOURNEY_DISPLAY"); watched && *watched) {
        name_ = watched;
        Display* display = XOpenDisplay(name_.c_str());
        if (!display) {
            why = "the display " + name_ + " of VELTRO_JOURNEY_DISPLAY does not answer";
            return false;
        }
        XCloseDisplay(display);
        return true;
    }
    // The server picks a free display and writes its number on standard output.
    if (!server_.start({"Xvfb", "-displayfd", "1", "-screen", "0", "1700x900x24", "-nolisten", "tcp", "-noreset",
                        "-nocursor"},
                       errors, why)) {
        return false;
    }
    const auto number = server_.awaitLine(
        [](const std::string& line) { return !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])); },
        20);
    if (!number) {
        why = "the X server gave no display (see " + errors.string() + ")";
        return false;
    }
    name_ = ":" + *number;
    Display* display = XOpenDisplay(name_.c_str());
    if (!display) {
        why = "the X server on " + name_ + " does not answer";
        return false;
    }
    XCloseDisplay(display);
    return true;
}

} // namespace journeys
