/*
 * Runs the built program as a separate process on a given X display and looks at it from outside.
 * start() prepares the environment in this process, which the session bus and the program then
 * inherit, so the later starts rely on it having run first. From there the printed lines give the
 * screen names, the accessibility tree gives the named parts with their places, and Xlib gives
 * pixels and the window. The tree and window lookups find the program by its process id, so they
 * follow whichever run `program_` holds.
 */
#include "tests/journeys/support/ShippedProgram.hpp"

// The accessibility library's headers use names that Qt's headers make macros of.
#pragma push_macro("signals")
#pragma push_macro("slots")
#undef signals
#undef slots
#include <atspi/atspi.h>
#pragma pop_macro("slots")
#pragma pop_macro("signals")

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

namespace journeys {

namespace {

// Takes over a string the accessibility library allocated: copies it, then frees the original. A
// null, as a failed call gives, becomes an empty string, and g_free() accepts null too.
std::string takeString(gchar* text) {
    std::string value = text ? text : "";
    g_free(text);
    return value;
}

// The program's accessible application on the bus: the one of its process.
AtspiAccessible* applicationOf(pid_t pid) {
    // The reference returned belongs to the caller, who must unref it; those to other applications
    // are dropped as the loop passes them. Null means that no application of that process is on
    // the bus, which is also so while the program is still starting.
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop) return nullptr;
    AtspiAccessible* found = nullptr;
    const gint count = atspi_accessible_get_child_count(desktop, nullptr);
    for (gint i = 0; i < count && !found; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!app) continue;
        if (static_cast<pid_t>(atspi_accessible_get_process_id(app, nullptr)) == pid) found = app;
        else g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
}

// Walks the tree depth first, a parent before its children, so `into` keeps the tree's order.
// `node` stays the caller's; each child's reference is released once its subtree is done.
void collect(AtspiAccessible* node, int depth, std::vector<ShippedProgram::Shown>& into) {
    // Bounds the recursion should the tree reported be very deep or lead back into itself.
    if (depth > 64) return;
    AtspiStateSet* states = atspi_accessible_get_state_set(node);
    const bool showing = states && atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
    const bool enabled = states && atspi_state_set_contains(states, ATSPI_STATE_ENABLED);
    if (states) g_object_unref(states);
    // The application (depth 0) and its direct children (depth 1) are looked through even when
    // they do not say they show; from depth 2 on, a part that is not showing ends its branch.
    if (!showing && depth > 1) return;  // nothing under a part out of sight shows either
    if (showing) {
        ShippedProgram::Shown shown;
        shown.name = takeString(atspi_accessible_get_name(node, nullptr));
        shown.role = takeString(atspi_accessible_get_role_name(node, nullptr));
        shown.enabled = enabled;
        if (AtspiComponent* component = atspi_accessible_get_component_iface(node)) {
            // A part without a component interface or extents is still listed, with its place and
            // size left at 0.
            if (AtspiRect* box = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr)) {
                shown.x = box->x;
                shown.y = box->y;
                shown.width = box->width;
                shown.height = box->height;
                g_free(box);
            }
            g_object_unref(component);
        }
        // A part without a name is left out, but its children are still visited below: a nameless
        // panel does not hide the button in it.
        if (!shown.name.empty()) into.push_back(shown);
    }
    const gint count = atspi_accessible_get_child_count(node, nullptr);
    for (gint i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, nullptr);
        if (!child) continue;
        collect(child, depth + 1, into);
        g_object_unref(child);
    }
}

} // namespace

ShippedProgram::~ShippedProgram() { stop(); }

bool ShippedProgram::start(const std::string& display, const std::filesystem::path& resources,
                           const std::filesystem::path& home, const std::filesystem::path& logs, std::string& why) {
    const auto runtime = home / "run";
    std::filesystem::create_directories(runtime);
    // The runtime folder is for its owner alone (0700), as the XDG rules ask; `replace` also drops
    // wider rights left on a folder that already existed.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    // The desktop's environment, as a session gives it to the programs it starts.
    setenv("DISPLAY", display.c_str(), 1);
    // Set before the bus starts, because the services the bus launches get their environment from
    // it.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // The bus comes before atspi_init(): it puts its address in the environment, where the
    // accessibility library looks for the session.
    if (!bus_.start(runtime, logs / "session-bus.log", why) || !SessionBus::sayAScreenReaderRuns(why)) return false;
    if (!accessibilityReady_) {
        const int init = atspi_init();
        if (init < 0) {
            why = "the accessibility bus does not answer";
            return false;
        }
        // atspi_init() gives 0 on success and 1 when it was already initialised, so only a
        // negative result counts as failure.
        accessibilityReady_ = true;
    }

    // What the program finds as it would on a person's machine: the shipped
    // resources, a data folder, the loopback counted as the network.
    setenv("VELTRO_RESOURCES", resources.c_str(), 1);
    setenv("VELTRO_HOME", home.c_str(), 1);
    setenv("VELTRO_ASSUME_ONLINE", "1", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("TZ", "America/Chicago", 1);
    unsetenv("VELTRO_INSTANCE_SOCKET");
    // The harness's own settings for the program in its process are not the person's.
    unsetenv("VELTRO_TEST");
    unsetenv("VELTRO_TEST_TIMEOUT");
    // Chromium refuses to run as root with its sandbox on. The last 0 keeps flags the environment
    // already holds.
    if (::geteuid() == 0) setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox", 0);
    return program_.start({VELTRO_BETA_PROGRAM_PATH}, logs / "veltro-beta-errors.log", why);
}

// `wanted` gets the name without its prefix: for "screen: cart" it is asked about "cart", and
// "cart" is returned.
std::optional<std::string> ShippedProgram::awaitScreen(const std::function<bool(const std::string&)>& wanted,
                                                       double seconds) {
    static const std::string prefix = "screen: ";
    auto line = program_.awaitLine(
        [&wanted](const std::string& l) { return l.rfind(prefix, 0) == 0 && wanted(l.substr(prefix.size())); },
        seconds);
    if (!line) return std::nullopt;
    return line->substr(prefix.size());
}

std::vector<ShippedProgram::Shown> ShippedProgram::shown() {
    std::vector<Shown> all;
    if (!accessibilityReady_ || program_.pid() <= 0) return all;
    // Changes the program announced since the last look.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    AtspiAccessible* app = applicationOf(program_.pid());
    if (!app) return all;
    // Without this, names and states the library cached at an earlier look could be given again.
    atspi_accessible_clear_cache(app);
    collect(app, 0, all);
    g_object_unref(app);
    return all;
}

// Samples every third pixel both ways, so a 30 by 30 area gives 100 samples, and asks for at least
// 9 different colours. The area must lie within the screen, since XGetImage() answers a BadMatch
// error otherwise.
bool ShippedProgram::drawn(const std::string& display, int x, int y, int width, int height) {
    Display* server = XOpenDisplay(display.c_str());
    if (!server) return false;
    XImage* image = XGetImage(server, DefaultRootWindow(server), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::set<unsigned long> colours;
    if (image) {
        for (int row = 0; row < height; row += 3) {
            for (int column = 0; column < width; column += 3) colours.insert(XGetPixel(image, column, row));
        }
        XDestroyImage(image);
    }
    XCloseDisplay(server);
    return colours.size() > 8;
}

unsigned long ShippedProgram::windowId(const std::string& display) {
    Display* server = XOpenDisplay(display.c_str());
    if (!server) return 0;
    // True asks for the atom only if it exists already; None then means that no window can carry
    // the property, and the search is skipped.
    const Atom pidAtom = XInternAtom(server, "_NET_WM_PID", True);
    unsigned long found = 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (pidAtom != None && XQueryTree(server, DefaultRootWindow(server), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(server, children[i], &attributes) || attributes.map_state != IsViewable) continue;
            Atom type = None;
            int format = 0;
            unsigned long items = 0, left = 0;
            unsigned char* value = nullptr;
            // Xlib hands back 32-bit items as an array of longs, even where a long has 64 bits,
            // hence the cast to unsigned long below.
            if (XGetWindowProperty(server, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                   &left, &value) == Success &&
                value && items == 1 && format == 32 &&
                static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == program_.pid()) {
                found = children[i];
            }
            // The value is allocated by Xlib whether or not it matched, so it is freed on each
            // pass.
            if (value) XFree(value);
        }
        if (children) XFree(children);
    }
    XCloseDisplay(server);
    return found;
}

bool ShippedProgram::startAgainWith(const std::vector<std::string>& arguments, const std::filesystem::path& logs,
                                    std::string& why) {
    // Refuses while the earlier run lasts, since `program_` holds one process at a time. The new
    // run uses the environment and bus that start() set up.
    if (program_.running()) {
        why = "the program still runs";
        return false;
    }
    program_.stop();
    std::vector<std::string> command{VELTRO_BETA_PROGRAM_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return program_.start(command, logs / "veltro-beta-again-errors.log", why);
}

std::optional<std::string> ShippedProgram::startAgain(const std::vector<std::string>& arguments,
                                                     const std::function<bool(const std::string&)>& wanted,
                                                     const std::filesystem::path& logs, double seconds) {
    std::vector<std::string> command{VELTRO_BETA_PROGRAM_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    BackgroundProgram second;
    std::string why;
    if (!second.start(command, logs / "veltro-beta-second-start-errors.log", why)) return std::nullopt;
    // Taken before the wait for the line, so both waits share one limit: with 10 s, a line that
    // comes after 4 s leaves 6 s for the process to end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const auto line = second.awaitLine(wanted, seconds);
    while (second.running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A line that was found does not count if the second process is still running at the deadline.
    if (second.running()) return std::nullopt;
    return line;
}

std::string ShippedProgram::path() { return VELTRO_BETA_PROGRAM_PATH; }

void ShippedProgram::stop() {
    // The program goes first, so that it does not lose its session bus while it still runs.
    program_.stop();
    bus_.stop();
}

} // namespace journeys
