#pragma once

#include "tests/journeys/support/BackgroundProgram.hpp"
#include "tests/journeys/support/SessionBus.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace journeys {

// The shipped program as a person starts it: `veltro-beta` exec'd from its
// build, on the journey's X server, pointed at the journey's Sandbox by the
// shipped resources, with a session bus of its own. The journey sees it only
// from outside: the lines it prints, what it gives a screen reader over the
// accessibility bus (names, roles and where each is on the screen), and the
// pixels the X server holds.
class ShippedProgram {
public:
    // Something the window shows, as a screen reader reads it.
    struct Shown {
        std::string role;  // "push button", "label", "heading", …
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;  // on the screen
        bool enabled = true;
    };

    ShippedProgram() = default;
    ~ShippedProgram();
    // Where the built `veltro-beta` is.
    static std::string path();
    ShippedProgram(const ShippedProgram&) = delete;
    ShippedProgram& operator=(const ShippedProgram&) = delete;

    // Starts the session bus, then the program with `resources` as its
    // resources folder and `home` as its data folder; its errors go to files
    // of `logs`. False with `why` when either cannot start.
    bool start(const std::string& display, const std::filesystem::path& resources, const std::filesystem::path& home,
               const std::filesystem::path& logs, std::string& why);
    // The next screen the program announces on its standard output
    // ("screen: <name>") that `wanted` takes, within `seconds`.
    std::optional<std::string> awaitScreen(const std::function<bool(const std::string&)>& wanted, double seconds);
    // Everything named that shows in the program's windows now.
    std::vector<Shown> shown();
    bool running() { return program_.running(); }
    // The program's process while it runs (-1 otherwise).
    pid_t pid() const { return program_.pid(); }
    // A second start of the program on the same desktop with `arguments`
    // (`--open <entry>`), as a person starts it again from a menu or a
    // link: the first line it prints that `wanted` takes, once it has ended
    // within `seconds`; nothing when it printed no such line or never ended.
    std::optional<std::string> startAgain(const std::vector<std::string>& arguments,
                                          const std::function<bool(const std::string&)>& wanted,
                                          const std::filesystem::path& logs, double seconds);
    // Whether the X server's screen holds a drawn window where `area` is: more
    // than a handful of colours, not one flat fill.
    bool drawn(const std::string& display, int x, int y, int width, int height);
    // The X window of the program's process that shows, for a window
    // manager's requests (a person closing it); 0 when there is none.
    unsigned long windowId(const std::string& display);
    // Once the program has ended: the program started again on the same
    // data folder and desktop, with `arguments` (`--open <entry>`), as a
    // person starts it from a link. False with `why` when it cannot start.
    bool startAgainWith(const std::vector<std::string>& arguments, const std::filesystem::path& logs, std::string& why);
    void stop();

private:
    SessionBus bus_;
    BackgroundProgram program_;
    bool accessibilityReady_ = false;
};

} // namespace journeys
