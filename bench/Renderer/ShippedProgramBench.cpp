// The shipped program as a person starts it and uses it, seen from outside:
// `veltro-beta` exec'd from its build on an X server of the run's own (Xvfb,
// Qt's xcb platform), the Sandbox as its own process (`veltro-sandbox` with
// its shipped fixtures), a fresh data folder for every start.
//
// The launch: from the exec to the first frame of the tab bar that the X
// server holds, against a bare Qt program exec'd the same way
// (`bare-tab-window`: a window of the same size with a label and a tab bar of
// the same five tabs), in pairs that take turns at going first. A frame is
// what the X server's damage extension reports drawn into the program's
// window; the tab bar's frame is the first whose bottom strip is the one the
// program shows once it has settled (taken from a launch before the measured
// ones: the strip of a cross-dissolve's blend or of the welcome screen is not
// it). The resident memory is read from /proc as that frame arrives. Both
// programs find a session bus of the run's own, as on a person's desktop, and
// in a second run none (as under a bare X session). The
// location question, what's new and the campaign count as answered at an
// earlier start (the data folder holds those answers and nothing else): the
// road runs without a person. In those two runs the keychain is the program's
// file, as on a desktop without a keyring (the run's bus has none unlocked);
// in a third the run's bus has a Secret Service of its own, a keyring
// unlocked as a person's sign-in unlocks it, and the program chooses its
// keychain as on such a desktop (the keyring), while the floor reads one item
// of the program's from it too. Reports the time beyond the road's built-in
// waits (the welcome screen's pause and the dissolve) against the bare
// window's, per launch and as medians and means, and the resident memory of
// each at its frame.
//
// The rounds: one start, then five-screen rounds by the X server's mouse, as
// a person clicks (Billing, its payment activity and back, Shop, Usage,
// Support, the Dashboard), each click on what the window gives a screen
// reader for that control (its name and where it is), each followed by a wait
// for what the next screen shows. After each round, back on the Dashboard,
// the program's private dirty and anonymous memory are read from
// /proc/<pid>/smaps_rollup and its resident memory from /proc/<pid>/status;
// with VELTRO_ROUNDS_HEAP_EVERY=<n>, its live heap too after the first round
// and every n-th (the allocator's count, asked of a probe loaded into the
// program: HeapProbe.cpp). Reports the growth a round over the whole run, its first and its
// second half (least squares over the rounds' readings). It runs
// for VELTRO_ROUNDS_SECONDS (180 unless set); the Sandbox's sign-ins last a
// day there, as for a person who keeps using the program. After about ten
// minutes the Dashboard's title is "My account" instead of the greeting, so
// the Dashboard is told by its devices' section; a sign-in form that comes
// again in place of the payment activity is answered as at the start.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomePresenter.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "bench/BenchSupport.hpp"
#include "tests/journeys/support/BackgroundProgram.hpp"
#include "tests/support/TestPaths.hpp"
#include "tests/journeys/support/ShippedProgram.hpp"
#include "tests/journeys/support/VirtualDisplay.hpp"
#include "tests/journeys/support/XInput.hpp"

// Last: X11's macros (None, Status, Bool) would meet the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

namespace {

namespace fs = std::filesystem;
using benchsupport::Clock;

// Longest wait for a launch's frame, and for a round's screen.
constexpr double kFrameLimitSeconds = 30;
constexpr double kScreenLimitSeconds = 30;
// The tab bar's part of the window that tells its frame: the bottom rows.
constexpr int kStripRows = 48;
// How much of the strip must be as the settled one (a blend of the dissolve is not).
constexpr double kStripMatch = 0.98;

std::string readFile(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The shipped resources with the environment lists pointed at the Sandbox.
// Made afresh for each benchmark of a run, whose Sandbox listens elsewhere.
fs::path resourcesFor(const fs::path& folder, const std::string& baseUrl) {
    const std::string shipped = "http://127.0.0.1:8480";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(VELTRO_SHIPPED_RESOURCES)) {
        const auto name = entry.path().filename().string();
        if (name.rfind("Environments_", 0) != 0) {
            fs::create_symlink(entry.path(), folder / name);
            continue;
        }
        std::string list = readFile(entry.path());
        for (auto at = list.find(shipped); at != std::string::npos; at = list.find(shipped, at + baseUrl.size())) {
            list.replace(at, shipped.size(), baseUrl);
        }
        std::ofstream(folder / name, std::ios::binary) << list;
    }
    return folder;
}

// A data folder holding only what a person answered at an earlier start:
// the location question (left off), what's new and the campaign seen.
fs::path answeredFirstRun(const fs::path& folder) {
    ::setenv("VELTRO_HOME", folder.c_str(), 1);
    auto defaults = platform::UserDefaults::standard();
    defaults->setBool(std::string(veltro::UserDefaultsConstants::locationSDKPreference), false);
    veltro::Utils::isWhatsNewNeeded();
    defaults->setString(std::string(veltro::UserDefaultsConstants::campaignKey), "spring-upgrade-2026");
    defaults->synchronize();
    ::unsetenv("VELTRO_HOME");
    return folder;
}

// A fresh data folder for one start: a copy of `seed`.
fs::path freshHome(const fs::path& run, const fs::path& seed, int number) {
    const auto home = run / ("home-" + std::to_string(number));
    fs::remove_all(home);
    fs::copy(seed, home, fs::copy_options::recursive);
    fs::create_directories(home / "run");
    fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
    return home;
}

// The end of a log, for a failure's message.
std::string tailOf(const fs::path& log) {
    const std::string text = readFile(log);
    return text.size() > 1500 ? text.substr(text.size() - 1500) : text;
}

// The end of the QA build's dated log in a data folder's documents.
std::string applicationLogOf(const fs::path& home) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(home / "Documents", ignored)) {
        if (entry.path().extension() == ".log") return tailOf(entry.path());
    }
    return "";
}

std::optional<long> kilobytesOf(const fs::path& file, const std::string& field) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return std::nullopt;
}

double residentBytesOf(pid_t pid) {
    const auto kb = kilobytesOf("/proc/" + std::to_string(pid) + "/status", "VmRSS");
    return kb ? static_cast<double>(*kb) * 1024 : 0;
}

// Whether `name` has an owner on the session bus of DBUS_SESSION_BUS_ADDRESS.
bool busNameOwned(const std::string& name) {
    const std::string ask = "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                            "org.freedesktop.DBus.NameHasOwner string:" +
                            name + " 2>/dev/null | grep -q 'boolean true'";
    return std::system(ask.c_str()) == 0;
}

// The desktop a launch runs on.
enum class Desktop {
    sessionBus,    // a session bus whose Secret Service is not asked (the keychain in its file)
    noSessionBus,  // none at all (the keychain in its file)
    keyring,       // a session bus whose Secret Service answers, unlocked: the keychain in it
};

// The run's world: the X server, a session bus (no screen reader asked for)
// and the Sandbox, with the shipped resources pointed at it; on a desktop
// with a keyring, a Secret Service of the run's own on that bus.
struct World {
    fs::path run;
    journeys::VirtualDisplay display;
    journeys::BackgroundProgram sandbox;
    std::string sandboxBase;
    journeys::BackgroundProgram bus;
    journeys::BackgroundProgram keyring;
    fs::path resources;
    fs::path seed;

    // A keyring of the run's own in `folder` (gnome-keyring-daemon, the
    // Secret Service alone), made and unlocked with a password thrown away
    // at once, as a desktop's keyring is unlocked by the person's sign-in; it
    // answers on the run's session bus before this returns. Nothing of the
    // caller's own keyring is used.
    bool startKeyring(benchmark::State& state, const fs::path& folder) {
        fs::create_directories(folder / "data");
        fs::create_directories(folder / "runtime");
        fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        std::string password(24, '\0');
        std::ifstream("/dev/urandom", std::ios::binary).read(password.data(), static_cast<std::streamsize>(password.size()));
        for (char& c : password) c = static_cast<char>('a' + static_cast<unsigned char>(c) % 26);
        ::setenv("VELTRO_BENCH_KEYRING_PASSWORD", password.c_str(), 1);
        std::string why;
        const bool started = keyring.start(
            {"env", "XDG_DATA_HOME=" + (folder / "data").string(), "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
             "bash", "-c",
             "exec gnome-keyring-daemon --foreground --unlock --components=secrets <<<\"$VELTRO_BENCH_KEYRING_PASSWORD\""},
            folder / "keyring.log", why);
        ::unsetenv("VELTRO_BENCH_KEYRING_PASSWORD");
        if (!started) {
            state.SkipWithError(("the keyring did not start: " + why).c_str());
            return false;
        }
        for (int tries = 0; tries < 100; ++tries) {
            if (busNameOwned("org.freedesktop.secrets")) return true;
            if (!keyring.running()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        state.SkipWithError(("the keyring gave no Secret Service on the bus: " + tailOf(folder / "keyring.log")).c_str());
        return false;
    }

    // `sessionSeconds`, when given, is how long the Sandbox's sign-ins last;
    // `fixtures`, when given, are the Sandbox's instead of the shipped ones.
    bool start(benchmark::State& state, bool withBus, std::optional<int> sessionSeconds = std::nullopt,
               const std::optional<fs::path>& fixtures = std::nullopt, bool withKeyring = false) {
        run = benchsupport::runFolder().path() / "shipped";
        fs::create_directories(run);
        std::string why;
        if (!display.start(run / "xvfb.log", why)) {
            state.SkipWithError(why.c_str());
            return false;
        }
        std::vector<std::string> server = {VELTRO_SANDBOX_PROGRAM, "--port", "0", "--fixtures",
                                           fixtures ? fixtures->string() : std::string(VELTRO_SANDBOX_FIXTURES)};
        if (sessionSeconds) {
            for (const char* flag : {"--login-ttl", "--mag-ttl"}) {
                server.push_back(flag);
                server.push_back(std::to_string(*sessionSeconds));
            }
        }
        constexpr std::string_view kListening = "listening on 127.0.0.1:";
        const auto listening =
            sandbox.start(server, run / "sandbox.log", why)
                ? sandbox.awaitLine([&](const std::string& l) { return l.rfind(kListening, 0) == 0; }, 30)
                : std::nullopt;
        if (!listening) {
            state.SkipWithError(("the Sandbox did not start: " + why + tailOf(run / "sandbox.log")).c_str());
            return false;
        }
        sandboxBase = "http://127.0.0.1:" + listening->substr(kListening.size());
        if (withBus) {
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
            if (!bus.start({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, run / "bus.log", why)) {
                state.SkipWithError(why.c_str());
                return false;
            }
            const auto address = bus.awaitLine([](const std::string& l) { return l.rfind("unix:", 0) == 0; }, 10);
            if (!address) {
                state.SkipWithError("the session bus gave no address");
                return false;
            }
            ::setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
            if (withKeyring && !startKeyring(state, run / "keyring")) return false;
        }
        resources = resourcesFor(run / "resources", sandboxBase);
        seed = answeredFirstRun(run / "seed");
        ::setenv("DISPLAY", display.name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        ::setenv("VELTRO_ASSUME_ONLINE", "1", 1);
        ::setenv("TZ", "America/Chicago", 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("VELTRO_INSTANCE_SOCKET");
        ::unsetenv("VELTRO_TEST");
        // With a keyring, the keychain is chosen as on a person's desktop (the
        // Secret Service, which answers). Without, the keychain in its file:
        // the run's session bus has no unlocked keyring, and asking one that
        // is locked waits for a person.
        if (withKeyring) {
            ::unsetenv("VELTRO_KEYCHAIN");
        } else {
            ::setenv("VELTRO_KEYCHAIN", "file", 1);
        }
        if (::geteuid() == 0) ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox", 0);
        return true;
    }
};

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// The bottom strip of a window as the X server holds it (pixels, 24 bits).
using Strip = std::vector<std::uint32_t>;

std::optional<Strip> stripOf(Display* display, Window window, int width, int height) {
    const int rows = std::min(kStripRows, height);
    XImage* image = XGetImage(display, window, 0, height - rows, static_cast<unsigned>(width),
                              static_cast<unsigned>(rows), AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    Strip strip;
    strip.reserve(static_cast<std::size_t>(width * rows));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) strip.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
    }
    XDestroyImage(image);
    return strip;
}

bool matches(const Strip& shown, const Strip& settled) {
    if (shown.size() != settled.size() || shown.empty()) return false;
    std::size_t same = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) same += shown[i] == settled[i];
    return static_cast<double>(same) >= kStripMatch * static_cast<double>(shown.size());
}

// The process of a top-level window, by the _NET_WM_PID its toolkit sets.
pid_t processOf(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32) {
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return pid;
}

// Whether `pid` is `ancestor` or its child (a program started under a launcher).
bool startedBy(pid_t pid, pid_t ancestor) {
    if (pid <= 0) return false;
    if (pid == ancestor) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream rest(text.substr(close + 2));
    std::string state;
    pid_t parent = -1;
    rest >> state >> parent;
    return parent == ancestor;
}

// The launch benchmark's desktop, naming the folder of its starts' mappings
// under VELTRO_BENCH_SMAPS: each desktop's starts count their data folders
// from 1 again, so one run's desktops would write over each other's.
std::string smapsDesktop;

// What one start came to.
struct Frame {
    double nanos = -1;          // exec to the frame; negative when it never came
    double residentBytes = 0;   // at the frame
    double firstNanos = -1;     // exec to the window's first frame of anything
    double residentAnonymousBytes = 0;  // of residentBytes, what no file holds (heap, stacks)
    Strip strip;                // the settled strip, when asked to take it
    std::string failure;
};

// Starts `program` and watches its window on the X server. With `settled`,
// the frame is the first whose strip matches it; without, the strip is taken
// `settleSeconds` after the window appeared and returned.
Frame startAndWatch(const World& world, const std::string& program, const fs::path& home, const Strip* settled,
                    double settleSeconds, const std::vector<std::string>& arguments = {}) {
    Frame frame;
    Display* display = XOpenDisplay(world.display.name().c_str());
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        frame.failure = "the X server has no damage extension";
        if (display) XCloseDisplay(display);
        return frame;
    }
    XSetErrorHandler(ignoreXErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // The screen painted over: what a window of the launch before left there
    // is not taken for what this one draws where it has not drawn yet.
    XSetWindowBackground(display, root, BlackPixel(display, DefaultScreen(display)));
    XClearWindow(display, root);
    XSync(display, False);

    ::setenv("VELTRO_HOME", home.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    journeys::BackgroundProgram process;
    std::string why;
    const auto start = Clock::now();
    // VELTRO_BENCH_LAUNCHER runs the measured starts under a tool ("perf record -g -o launch.data --").
    std::vector<std::string> command;
    if (const char* launcher = std::getenv("VELTRO_BENCH_LAUNCHER"); launcher && settled) {
        std::istringstream words(launcher);
        for (std::string word; words >> word;) command.push_back(word);
    }
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    if (!process.start(command, home / "errors.log", why)) {
        frame.failure = why;
        XCloseDisplay(display);
        return frame;
    }
    Window window = None;
    pid_t windowProcess = -1;
    Damage damage = None;
    int width = 0;
    int height = 0;
    std::optional<Clock::time_point> appeared;
    const auto look = [&]() -> bool {
        if (window == None) return false;
        auto strip = stripOf(display, window, width, height);
        if (!strip) return false;
        if (settled) {
            if (!matches(*strip, *settled)) return false;
            frame.nanos = benchsupport::nanosSince(start);
            frame.residentBytes = residentBytesOf(windowProcess);
            const auto status = "/proc/" + std::to_string(windowProcess) + "/status";
            frame.residentAnonymousBytes = static_cast<double>(kilobytesOf(status, "RssAnon").value_or(0)) * 1024;
            // VELTRO_BENCH_SMAPS names a folder for each measured start's
            // mappings as they were at its frame (where the resident memory
            // lies), and the names of its threads then, one a line.
            if (const char* folder = std::getenv("VELTRO_BENCH_SMAPS")) {
                const auto proc = fs::path("/proc") / std::to_string(windowProcess);
                const auto into = fs::path(folder) / smapsDesktop;
                std::error_code made;
                fs::create_directories(into, made);
                const auto stem = into / (fs::path(program).filename().string() + "-" + home.filename().string());
                std::ofstream(stem.string() + ".smaps") << readFile(proc / "smaps");
                std::ofstream threads(stem.string() + ".threads");
                std::error_code ec;
                for (const auto& task : fs::directory_iterator(proc / "task", ec)) threads << readFile(task.path() / "comm");
            }
            return true;
        }
        if (appeared && benchsupport::nanosSince(*appeared) >= settleSeconds * 1e9) {
            frame.strip = std::move(*strip);
            frame.nanos = benchsupport::nanosSince(start);
            return true;
        }
        return false;
    };
    bool done = false;
    while (!done) {
        if (benchsupport::nanosSince(start) > kFrameLimitSeconds * 1e9) {
            frame.failure = program + ": no frame of the tab bar within " + std::to_string(int(kFrameLimitSeconds)) + " s";
            break;
        }
        if (!process.running()) {
            frame.failure = program + " ended before its frame (see " + (home / "errors.log").string() + ")";
            break;
        }
        pollfd waiting{ConnectionNumber(display), POLLIN, 0};
        if (XPending(display) == 0) ::poll(&waiting, 1, settled ? 20 : 50);
        while (!done && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && window == None && event.xmap.event == root &&
                startedBy(processOf(display, event.xmap.window), process.pid())) {
                window = event.xmap.window;
                windowProcess = processOf(display, window);
                XWindowAttributes attributes;
                XGetWindowAttributes(display, window, &attributes);
                width = attributes.width;
                height = attributes.height;
                damage = XDamageCreate(display, window, XDamageReportNonEmpty);
                appeared = Clock::now();
                // Not looked at yet: until the program draws, the window's
                // pixels are whatever the screen held there (a window of
                // the launch before, gone, can still be seen in them).
            } else if (event.type == damageEvent + XDamageNotify) {
                XDamageSubtract(display, damage, None, None);
                if (frame.firstNanos < 0) frame.firstNanos = benchsupport::nanosSince(start);
                done = look();
            }
        }
        if (!done && !settled) done = look();
    }
    if (damage != None) XDamageDestroy(display, damage);
    XCloseDisplay(display);
    // The whole group: a program under a launcher outlives the launcher's end.
    if (process.pid() > 0) ::kill(-process.pid(), SIGTERM);
    process.stop();
    return frame;
}

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double meanOf(const std::vector<double>& values) {
    double total = 0;
    for (double v : values) total += v;
    return values.empty() ? 0 : total / static_cast<double>(values.size());
}

// Where a start's keychain file would be, had the program kept its items in the file.
fs::path keychainFileOf(const fs::path& home) { return home / "Library" / "PrivateData" / "Keychain" / "items.json"; }

void BM_ShippedLaunchToTheTabBarVersusABareWindow(benchmark::State& state, Desktop desktop) {
    const bool keyring = desktop == Desktop::keyring;
    smapsDesktop = desktop == Desktop::keyring ? "session_bus_with_keyring"
                   : desktop == Desktop::noSessionBus ? "no_session_bus"
                                                       : "session_bus";
    state.SetLabel(std::string("baseline: bare-tab-window, a bare Qt Widgets program with a tab bar and a label, exec'd "
                               "on xcb; floor: library-tab-window, the same window after the work of the libraries the "
                               "launch needs") +
                   (keyring ? ", the Secret Service's read of one item among them" : ""));
    World world;
    const bool sessionBus = desktop != Desktop::noSessionBus;
    if (!sessionBus) ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!world.start(state, sessionBus, std::nullopt, std::nullopt, keyring)) return;
    int homes = 0;
    // The settled strips, from a start of each before the measured ones.
    const Frame oursSettled = startAndWatch(world, VELTRO_BETA_PROGRAM, freshHome(world.run, world.seed, ++homes),
                                            nullptr, 8.0);
    const Frame bareSettled = startAndWatch(world, VELTRO_BARE_TAB_WINDOW, freshHome(world.run, world.seed, ++homes),
                                            nullptr, 2.0);
    // With a keyring the floor reads one item of the program's from it too,
    // as the launch reads its keychain there (an item the program's start
    // before it left).
    std::vector<std::string> floorArguments = {world.sandboxBase};
    if (keyring) floorArguments.push_back("--secret-service");
    const Frame floorSettled = startAndWatch(world, VELTRO_LIBRARY_TAB_WINDOW, freshHome(world.run, world.seed, ++homes),
                                             nullptr, 2.0, floorArguments);
    if (oursSettled.strip.empty() || bareSettled.strip.empty() || floorSettled.strip.empty()) {
        state.SkipWithError(("no settled window to compare with: " + oursSettled.failure + bareSettled.failure +
                             floorSettled.failure)
                                .c_str());
        return;
    }
    const double designedWaits =
        (veltro::WelcomePresenter::kSuccessDelay + veltro::RootViewController::kTransitionDuration) * 1e9;
    std::vector<double> beyondWaits;
    std::vector<double> bare;
    std::vector<double> oursResident;
    std::vector<double> oursAnonymous;
    std::vector<double> bareAnonymous;
    std::vector<double> oursFirst;       // the welcome screen's first frame
    std::vector<double> bareFirstFrame;
    std::vector<double> bareResident;
    std::vector<double> floorTimes;
    std::vector<double> floorResident;
    std::vector<double> floorAnonymous;
    for (auto _ : state) {
        const bool bareFirst = beyondWaits.size() % 2 == 1;
        Frame ours;
        Frame baseline;
        fs::path oursHome;
        const auto startOurs = [&] {
            oursHome = freshHome(world.run, world.seed, ++homes);
            ours = startAndWatch(world, VELTRO_BETA_PROGRAM, oursHome, &oursSettled.strip, 0);
        };
        const auto startBare = [&] {
            baseline = startAndWatch(world, VELTRO_BARE_TAB_WINDOW, freshHome(world.run, world.seed, ++homes),
                                     &bareSettled.strip, 0);
        };
        // The floor between the two, next to each in turn.
        const auto startFloor = [&] {
            return startAndWatch(world, VELTRO_LIBRARY_TAB_WINDOW, freshHome(world.run, world.seed, ++homes),
                                 &floorSettled.strip, 0, floorArguments);
        };
        Frame floor;
        if (bareFirst) {
            startBare();
            floor = startFloor();
            startOurs();
        } else {
            startOurs();
            floor = startFloor();
            startBare();
        }
        if (ours.nanos < 0 || baseline.nanos < 0 || floor.nanos < 0) {
            state.SkipWithError((ours.failure + baseline.failure + floor.failure).c_str());
            return;
        }
        // The launch saved its device token before its tab bar: in the file, it did not use the keyring.
        if (keyring && fs::exists(keychainFileOf(oursHome))) {
            state.SkipWithError("the program kept its keychain in the file, not in the run's Secret Service");
            return;
        }
        floorTimes.push_back(floor.nanos);
        floorResident.push_back(floor.residentBytes);
        floorAnonymous.push_back(floor.residentAnonymousBytes);
        beyondWaits.push_back(ours.nanos - designedWaits);
        bare.push_back(baseline.nanos);
        oursFirst.push_back(ours.firstNanos);
        bareFirstFrame.push_back(baseline.firstNanos);
        oursResident.push_back(ours.residentBytes);
        oursAnonymous.push_back(ours.residentAnonymousBytes);
        bareAnonymous.push_back(baseline.residentAnonymousBytes);
        bareResident.push_back(baseline.residentBytes);
        std::fprintf(stderr,
                     "ShippedLaunch %zu: %.1f ms beyond the designed waits (%.1f MB; first frame %.1f ms), bare window %.1f ms "
                     "(%.1f MB): %.2fx%s; floor %.1f ms (%.1f MB)\n",
                     beyondWaits.size(), beyondWaits.back() / 1e6, ours.residentBytes / 1e6, ours.firstNanos / 1e6,
                     baseline.nanos / 1e6,
                     baseline.residentBytes / 1e6, beyondWaits.back() / baseline.nanos,
                     bareFirst ? ", the bare window first" : "", floor.nanos / 1e6, floor.residentBytes / 1e6);
    }
    double load[3] = {};
    ::getloadavg(load, 3);
    state.counters["load_average"] = load[0];
    state.counters["designed_waits_ms"] = designedWaits / 1e6;
    state.counters["beyond_waits_median_ms"] = medianOf(beyondWaits) / 1e6;
    state.counters["baseline_median_ms"] = medianOf(bare) / 1e6;
    state.counters["ratio_of_medians"] = medianOf(beyondWaits) / medianOf(bare);
    state.counters["beyond_waits_mean_ms"] = meanOf(beyondWaits) / 1e6;
    state.counters["baseline_mean_ms"] = meanOf(bare) / 1e6;
    state.counters["ratio_of_means"] = meanOf(beyondWaits) / meanOf(bare);
    // Exec to the first frame of anything (ours: the welcome screen): the
    // loader's, the libraries' and the toolkit's start, before any road.
    state.counters["first_frame_median_ms"] = medianOf(oursFirst) / 1e6;
    state.counters["baseline_first_frame_median_ms"] = medianOf(bareFirstFrame) / 1e6;
    state.counters["ours_rss_mb"] = medianOf(oursResident) / 1e6;
    state.counters["baseline_rss_mb"] = medianOf(bareResident) / 1e6;
    // Of those, the pages no file holds (the rest is the program's and the libraries' mapped files).
    state.counters["ours_rss_anonymous_mb"] = medianOf(oursAnonymous) / 1e6;
    state.counters["baseline_rss_anonymous_mb"] = medianOf(bareAnonymous) / 1e6;
    // The floor: the bare window shown after the libraries' own work that comes
    // before the launch's frame; its time against the bare window's, and ours against it.
    state.counters["floor_median_ms"] = medianOf(floorTimes) / 1e6;
    state.counters["floor_rss_mb"] = medianOf(floorResident) / 1e6;
    state.counters["floor_rss_anonymous_mb"] = medianOf(floorAnonymous) / 1e6;
    state.counters["floor_vs_baseline"] = medianOf(floorTimes) / medianOf(bare);
    state.counters["ours_vs_floor"] = medianOf(beyondWaits) / medianOf(floorTimes);
    // The three figures the launch is held to, against the bare window and the
    // floor of the same run: the welcome screen's first frame against the bare
    // window's whole launch, the tab bar beyond the built-in waits against the
    // floor's (ours_vs_floor), and the resident memory at the tab bar's frame
    // beyond the floor's at its frame.
    state.counters["first_frame_vs_baseline"] = medianOf(oursFirst) / medianOf(bare);
    state.counters["rss_over_floor_mb"] = (medianOf(oursResident) - medianOf(floorResident)) / 1e6;
}
// As on a desktop, and as where no session bus runs (the D-Bus library then
// starts one for the display with dbus-launch, in both programs).
BENCHMARK_CAPTURE(BM_ShippedLaunchToTheTabBarVersusABareWindow, session_bus, Desktop::sessionBus)
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShippedLaunchToTheTabBarVersusABareWindow, no_session_bus, Desktop::noSessionBus)
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
// As on a desktop whose keyring answers: the keychain in the Secret Service.
BENCHMARK_CAPTURE(BM_ShippedLaunchToTheTabBarVersusABareWindow, session_bus_with_keyring, Desktop::keyring)
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);

// A person's act: a click on what is named `name` (of `role`, when given),
// then the text `typed` when there is, then a wait until something named
// `until` (of `untilRole`) shows, when given.
struct Act {
    std::string role;
    std::string name;
    std::string untilRole;
    std::string until;
    std::string typed{};
};

// Signing in where the payment activity asks for it, as the Sandbox's owner of the account.
const std::vector<Act>& signIn() {
    static const std::vector<Act> acts = {
        {"page tab", "Billing", "", "Payment activity"},
        {"", "Payment activity", "heading", "Sign in"},
        {"text", "User name", "", "", "owner1"},
        {"password text", "Password", "", "", "test-owner1-pass"},
        {"push button", "Sign in", "label", "CNF-100000001-3"},
        {"push button", "Back", "", "Your total due"},
    };
    return acts;
}

// Each wait is for what only the screen it waits for shows: the Dashboard's
// bill card says "Your total due" too, so a Billing tab click the window did
// not hear would pass for Billing.
const std::vector<Act>& fiveScreenRound() {
    static const std::vector<Act> round = {
        {"page tab", "Billing", "", "Payment activity"},
        {"", "Payment activity", "label", "CNF-100000001-3"},
        {"push button", "Back", "", "Your total due"},
        {"page tab", "Shop", "", "Browse devices"},
        {"page tab", "Usage", "label", "Shared data"},
        {"page tab", "Support", "", "Report a network issue"},
        {"page tab", "Dashboard", "label", "Your devices"},
    };
    return round;
}

std::optional<journeys::ShippedProgram::Shown> findShown(const std::vector<journeys::ShippedProgram::Shown>& shown,
                                                         const std::string& role, const std::string& name) {
    for (const auto& s : shown) {
        if ((role.empty() || s.role == role) && s.name == name && s.enabled && s.width > 0 && s.height > 0) return s;
    }
    return std::nullopt;
}

// Waits until something named `name` shows; the last look's names on failure.
std::optional<journeys::ShippedProgram::Shown> awaitShown(journeys::ShippedProgram& program, const std::string& role,
                                                          const std::string& name, std::string& seen,
                                                          double seconds = kScreenLimitSeconds) {
    const auto start = Clock::now();
    while (benchsupport::nanosSince(start) < seconds * 1e9 && program.running()) {
        const auto shown = program.shown();
        if (auto found = findShown(shown, role, name)) return found;
        seen.clear();
        for (const auto& s : shown) seen += s.role + " \"" + s.name + "\"; ";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

// Does `act`; empty, or what went wrong. A click the window did not answer
// (a screen still coming in) is clicked again, as a person would.
std::string perform(journeys::ShippedProgram& program, journeys::XInput& mouse, const Act& act) {
    std::string seen;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto target = awaitShown(program, act.role, act.name, seen, attempt == 0 ? kScreenLimitSeconds : 1);
        if (!target) {
            if (attempt > 0) continue;
            return "nothing to click named \"" + act.name + "\"; seen: " + seen;
        }
        // The first click waits out the window's rule that a screen just come
        // into sight hears no click (a third of a second), as a person looks
        // before clicking: a click with nothing to show for it is not clicked
        // again, and a click lost to the rule cost the wait for its screen.
        if (attempt == 0) std::this_thread::sleep_for(std::chrono::milliseconds(400));
        mouse.click(target->x + target->width / 2, target->y + target->height / 2);
        if (!act.typed.empty()) {
            mouse.key("a", false, true);  // over what the field holds
            mouse.type(act.typed);
        }
        mouse.sync();
        if (act.until.empty() || awaitShown(program, act.untilRole, act.until, seen, kScreenLimitSeconds / 3)) return "";
    }
    return "after \"" + act.name + "\", \"" + act.until + "\" never showed; seen: " + seen;
}

// Growth a round (bytes) by least squares over the readings taken at the
// rounds `at`, those of [from, to).
double slopeOf(const std::vector<double>& at, const std::vector<double>& readings, std::size_t from, std::size_t to) {
    const double n = static_cast<double>(to - from);
    if (n < 2) return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = from; i < to; ++i) {
        sx += at[i];
        sy += readings[i];
        sxx += at[i] * at[i];
        sxy += at[i] * readings[i];
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The program's live heap: the bytes its allocator has handed out and not
// had back (every arena and every mapping of its own), as the allocator
// counts them, asked of the heap probe loaded into it (`HeapProbe.cpp`) on
// `probe`. Nothing when the probe does not answer within ten seconds.
std::optional<double> liveHeapOf(int probe) {
    const char ask = 1;
    if (probe < 0 || ::send(probe, &ask, 1, MSG_NOSIGNAL) != 1) return std::nullopt;
    std::uint64_t inUse = 0;
    std::size_t got = 0;
    while (got < sizeof(inUse)) {
        pollfd ready{probe, POLLIN, 0};
        if (::poll(&ready, 1, 10000) <= 0) return std::nullopt;
        const ssize_t part = ::read(probe, reinterpret_cast<char*>(&inUse) + got, sizeof(inUse) - got);
        if (part <= 0) return std::nullopt;
        got += static_cast<std::size_t>(part);
    }
    return static_cast<double>(inUse);
}

void BM_MemoryOverFiveScreenRoundsInTheShippedProgram(benchmark::State& state) {
    state.SetLabel("the shipped program's private dirty memory a round, over the first and the second half");
    World world;
    // The sign-in outlives the run, as for a person who keeps using the program.
    if (!world.start(state, false, 24 * 3600)) return;
    const char* asked = std::getenv("VELTRO_ROUNDS_SECONDS");
    const double seconds = asked ? std::atof(asked) : 180.0;
    // The live heap is read after the first round and every so many rounds after (0: never).
    const char* heapEvery = std::getenv("VELTRO_ROUNDS_HEAP_EVERY");
    const long heapRounds = heapEvery ? std::atol(heapEvery) : 0;
    const auto home = freshHome(world.run, world.seed, 1);
    // The heap probe's socket: this end stays here, the other goes to the program.
    int probe[2] = {-1, -1};
    if (heapRounds > 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, probe) != 0) {
            state.SkipWithError("no socket for the heap probe");
            return;
        }
        ::fcntl(probe[1], F_SETFD, 0);
        ::setenv("LD_PRELOAD", VELTRO_HEAP_PROBE, 1);
        ::setenv("VELTRO_HEAP_PROBE_FD", std::to_string(probe[1]).c_str(), 1);
        ::setenv("VELTRO_HEAP_PROBE_PROGRAM", fs::path(VELTRO_BETA_PROGRAM).filename().c_str(), 1);
    }
    journeys::ShippedProgram program;
    std::string why;
    const bool started = program.start(world.display.name(), world.resources, home, world.run, why);
    if (heapRounds > 0) {
        ::unsetenv("LD_PRELOAD");
        ::unsetenv("VELTRO_HEAP_PROBE_FD");
        ::unsetenv("VELTRO_HEAP_PROBE_PROGRAM");
        ::close(probe[1]);
    }
    struct Closed {
        int fd;
        ~Closed() {
            if (fd >= 0) ::close(fd);
        }
    } probeEnd{probe[0]};
    if (!started) {
        state.SkipWithError(why.c_str());
        return;
    }
    journeys::XInput mouse(world.display.name());
    std::string seen;
    if (!mouse.ready() || !awaitShown(program, "page tab", "Dashboard", seen) ||
        !awaitShown(program, "", "Hi, Alex", seen)) {
        state.SkipWithError(("the Dashboard never showed; last seen: " + seen + "; its errors: " +
                             tailOf(world.run / "veltro-beta-errors.log") + "; its log: " + applicationLogOf(home))
                                .c_str());
        return;
    }
    for (const Act& act : signIn()) {
        if (auto failure = perform(program, mouse, act); !failure.empty()) {
            state.SkipWithError(("signing in: " + failure).c_str());
            return;
        }
    }
    std::vector<double> dirty;
    std::vector<double> anonymous;
    std::vector<double> resident;
    std::vector<double> rounds;      // the round of each reading above, from 1
    std::vector<double> heap;
    std::vector<double> heapRound;   // the round of each heap reading
    int signInsAgain = 0;
    const auto rollup = [&program]() { return fs::path("/proc") / std::to_string(program.pid()) / "smaps_rollup"; };
    const auto start = Clock::now();
    for (auto _ : state) {
        while (benchsupport::nanosSince(start) < seconds * 1e9) {
            for (const Act& act : fiveScreenRound()) {
                auto failure = perform(program, mouse, act);
                if (!failure.empty() && awaitShown(program, "heading", "Sign in", seen, 1)) {
                    // Asked to sign in again: the form's acts, then on with the round.
                    ++signInsAgain;
                    failure.clear();
                    for (std::size_t i = 2; i < signIn().size() - 1 && failure.empty(); ++i) {
                        failure = perform(program, mouse, signIn()[i]);
                    }
                }
                if (!failure.empty()) {
                    if (!program.running()) {
                        failure += "; the program ended; its errors: " + tailOf(world.run / "veltro-beta-errors.log") +
                                   "; its log: " + applicationLogOf(home);
                    }
                    state.SkipWithError(("round " + std::to_string(dirty.size() + 1) + ": " + failure).c_str());
                    return;
                }
            }
            const auto privateDirty = kilobytesOf(rollup(), "Private_Dirty");
            const auto anon = kilobytesOf(rollup(), "Anonymous");
            if (!privateDirty || !anon) {
                state.SkipWithError("the program's memory could not be read");
                return;
            }
            dirty.push_back(static_cast<double>(*privateDirty) * 1024);
            anonymous.push_back(static_cast<double>(*anon) * 1024);
            resident.push_back(residentBytesOf(program.pid()));
            rounds.push_back(static_cast<double>(dirty.size()));
            std::string heapText;
            if (heapRounds > 0 && (dirty.size() == 1 || dirty.size() % static_cast<std::size_t>(heapRounds) == 0)) {
                if (const auto inUse = liveHeapOf(probe[0])) {
                    heap.push_back(*inUse);
                    heapRound.push_back(rounds.back());
                    char text[64];
                    std::snprintf(text, sizeof text, ", live heap %.2f MB", *inUse / 1e6);
                    heapText = text;
                }
            }
            std::fprintf(stderr, "round %zu at %.0f s: private dirty %.1f MB, anonymous %.1f MB, resident %.1f MB%s\n",
                         dirty.size(), benchsupport::nanosSince(start) / 1e9, dirty.back() / 1e6,
                         anonymous.back() / 1e6, resident.back() / 1e6, heapText.c_str());
        }
    }
    if (dirty.empty()) {
        state.SkipWithError("no round was finished");
        return;
    }
    const std::size_t half = dirty.size() / 2;
    state.counters["rounds"] = static_cast<double>(dirty.size());
    state.counters["signed_in_again"] = signInsAgain;
    state.counters["seconds_a_round"] = benchsupport::nanosSince(start) / 1e9 / static_cast<double>(dirty.size());
    const auto growth = [&state, &rounds, half](const std::string& name, const std::vector<double>& readings) {
        state.counters[name + "_a_round_kb"] = slopeOf(rounds, readings, 0, readings.size()) / 1024;
        state.counters[name + "_a_round_first_half_kb"] = slopeOf(rounds, readings, 0, half) / 1024;
        state.counters[name + "_a_round_second_half_kb"] = slopeOf(rounds, readings, half, readings.size()) / 1024;
    };
    growth("dirty", dirty);
    growth("anonymous", anonymous);
    growth("resident", resident);
    state.counters["resident_first_mb"] = resident.front() / 1e6;
    state.counters["resident_last_mb"] = resident.back() / 1e6;
    if (heap.size() >= 2) {
        // The heap's readings halve where the rounds do.
        const auto heapHalf = static_cast<std::size_t>(
            std::lower_bound(heapRound.begin(), heapRound.end(), static_cast<double>(half + 1)) - heapRound.begin());
        state.counters["heap_a_round_kb"] = slopeOf(heapRound, heap, 0, heap.size()) / 1024;
        state.counters["heap_a_round_second_half_kb"] = slopeOf(heapRound, heap, heapHalf, heap.size()) / 1024;
        state.counters["heap_first_mb"] = heap.front() / 1e6;
        state.counters["heap_last_mb"] = heap.back() / 1e6;
    }
    state.counters["dirty_first_mb"] = dirty.front() / 1e6;
    state.counters["dirty_last_mb"] = dirty.back() / 1e6;
    double load[3] = {};
    ::getloadavg(load, 3);
    state.counters["load_average"] = load[0];
    program.stop();
}
BENCHMARK(BM_MemoryOverFiveScreenRoundsInTheShippedProgram)->Iterations(1)->Unit(benchmark::kSecond);

// ---- A burst of keys in the chat's message field

// The keys of a burst, and the keys typed one at a time before each length
// the field is timed at.
constexpr int kBurstKeys = 500;
constexpr int kLoneKeys = 20;
// The keys typed when the field is timed: the longest line the chat service
// carries (2,000 bytes: its text travels in the request's address, which a
// server takes up to 8 KB of), and the burst of 5,900 keys a field that took
// any length met. The field stops at 2,000 characters, so the keys after the
// bound are timed as the field refuses them ("_at_5900": after 5,900 keys).
const std::vector<int> kFieldLengths = {2000, 5900};
// How long the field must stay undrawn for its last key to count as drawn.
constexpr double kQuietSeconds = 1.0;
// Drawing no wider than this is the caret's blink (Qt draws 10 px around it), not a key's.
constexpr int kCaretWidth = 12;
// Longest wait for a key or a burst to be drawn.
constexpr double kDrawnLimitSeconds = 600;

// Words of five letters and a space, as a person types them.
std::string wordsOf(int length, int from = 0) {
    std::string text;
    for (int i = from; i < from + length; ++i) text += i % 6 == 5 ? ' ' : static_cast<char>('a' + i % 26);
    return text;
}

// The top-level window of `pid` (or of its child) on `display`, None when it shows none.
Window windowOf(Display* display, pid_t pid) {
    Window root = DefaultRootWindow(display);
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (XQueryTree(display, root, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == None; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                startedBy(processOf(display, children[i]), pid)) {
                found = children[i];
            }
        }
    }
    if (children) XFree(children);
    return found;
}

// What a program draws into one area of its window, as the X server's damage
// extension reports it, on a connection of its own.
class DrawnArea {
public:
    // `x`, `y`, `width`, `height`: the area on the screen.
    DrawnArea(const std::string& displayName, pid_t pid, int x, int y, int width, int height) {
        display_ = XOpenDisplay(displayName.c_str());
        int error = 0;
        if (!display_ || !XDamageQueryExtension(display_, &damageEvent_, &error)) return;
        XSetErrorHandler(ignoreXErrors);
        window_ = windowOf(display_, pid);
        if (window_ == None) return;
        Window child = None;
        XTranslateCoordinates(display_, DefaultRootWindow(display_), window_, x, y, &x_, &y_, &child);
        width_ = width;
        height_ = height;
        damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
        XSync(display_, False);
    }
    ~DrawnArea() {
        if (damage_ != None) XDamageDestroy(display_, damage_);
        if (display_) XCloseDisplay(display_);
    }
    DrawnArea(const DrawnArea&) = delete;
    DrawnArea& operator=(const DrawnArea&) = delete;

    bool ready() const { return damage_ != None; }
    // Passes over what was drawn so far.
    void forget() {
        while (nextDrawn(0)) {
        }
    }
    // When the area is next drawn into, within `seconds`.
    std::optional<Clock::time_point> nextDrawn(double seconds) {
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        for (;;) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != damageEvent_ + XDamageNotify) continue;
                const auto& area = reinterpret_cast<XDamageNotifyEvent&>(event).area;
                if (area.width > kCaretWidth && area.x < x_ + width_ && area.x + area.width > x_ && area.y < y_ + height_ && area.y + area.height > y_) {
                    return Clock::now();
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd waiting{ConnectionNumber(display_), POLLIN, 0};
            ::poll(&waiting, 1, static_cast<int>(std::min<long long>(left, 100)));
        }
    }
    // When the area was last drawn into before it stayed undrawn for
    // kQuietSeconds, the first drawing within `seconds`; nothing when it was
    // not drawn, or never stayed undrawn, in that time.
    std::optional<Clock::time_point> lastDrawn(double seconds) {
        const auto start = Clock::now();
        const auto first = nextDrawn(seconds);
        return first ? settle(seconds - benchsupport::nanosSince(start) / 1e9, first) : std::nullopt;
    }
    // Waits until the area has stayed undrawn for kQuietSeconds, at most
    // `seconds`; when it was last drawn into (`since` when not meanwhile).
    std::optional<Clock::time_point> settle(double seconds, std::optional<Clock::time_point> since = std::nullopt) {
        const auto start = Clock::now();
        auto last = since;
        while (benchsupport::nanosSince(start) < seconds * 1e9) {
            const auto drawn = nextDrawn(kQuietSeconds);
            if (!drawn) return last;
            last = drawn;
        }
        return std::nullopt;
    }

private:
    Display* display_ = nullptr;
    Window window_ = None;
    Damage damage_ = None;
    int damageEvent_ = 0;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

// What typing at one length of the field came to.
struct KeysAtLength {
    double lastBurstKeyMs = -1;    // a key of the last burst before the length, its first key sent to its last drawn
    double longestLoneKeyMs = -1;  // of kLoneKeys typed one at a time up to the length, each drawn before the next
    double medianLoneKeyMs = -1;
};

// Types into the field under (x, y, width, height) on the screen until it
// holds each of `lengths` in turn (ascending): bursts of kBurstKeys keys, each
// drawn before the next, then kLoneKeys keys one at a time up to the length;
// times the keys. Empty, with `failure`, when the window stopped drawing them.
std::vector<KeysAtLength> typeToLengths(const std::string& display, pid_t pid, int x, int y, int width, int height,
                                        const std::vector<int>& lengths, std::string& failure) {
    std::vector<KeysAtLength> figures;
    journeys::XInput keys(display);
    DrawnArea field(display, pid, x, y, width, height);
    if (!keys.ready() || !field.ready()) {
        failure = "the field's window is not on the X server";
        return {};
    }
    keys.click(x + width / 2, y + height / 2);
    keys.key("a", false, true);
    keys.key("BackSpace");
    keys.sync();
    field.settle(5);
    int typed = 0;
    for (const int length : lengths) {
        KeysAtLength at;
        while (typed < length - kLoneKeys) {
            const int burst = std::min(kBurstKeys, length - kLoneKeys - typed);
            field.forget();
            const auto start = Clock::now();
            keys.type(wordsOf(burst, typed));
            const auto lastKey = field.lastDrawn(kDrawnLimitSeconds);
            if (!lastKey) {
                failure = "the burst after " + std::to_string(typed) + " characters was never drawn";
                return {};
            }
            at.lastBurstKeyMs = std::chrono::duration<double, std::milli>(*lastKey - start).count() / burst;
            typed += burst;
        }
        std::vector<double> lone;
        for (char key : wordsOf(length - typed, typed)) {
            field.forget();
            const auto sent = Clock::now();
            keys.type(std::string(1, key));
            const auto drawn = field.nextDrawn(kDrawnLimitSeconds);
            if (!drawn) {
                failure = "a key alone after " + std::to_string(typed) + " characters was never drawn";
                return {};
            }
            lone.push_back(std::chrono::duration<double, std::milli>(*drawn - sent).count());
            field.settle(kDrawnLimitSeconds);
            ++typed;
        }
        if (!lone.empty()) {
            at.longestLoneKeyMs = *std::max_element(lone.begin(), lone.end());
            at.medianLoneKeyMs = medianOf(lone);
        }
        figures.push_back(at);
    }
    return figures;
}

// The shipped fixtures in `folder`, every account's chat playing a
// conversation that has the agent join, greet and then listen: no form of the
// agent's takes the message field away while the keys are typed.
fs::path fixturesWithAListeningAgent(const fs::path& folder) {
    fs::remove_all(folder);
    fs::copy(VELTRO_SANDBOX_FIXTURES, folder, fs::copy_options::recursive);
    std::ofstream(folder / "chat" / "listening-agent.json") << R"({"events": [
        {"state": "queued", "queueDepth": "1", "messageText": "You are next in line."},
        {"state": "assigned", "agentID": "AGENT-21", "agentName": "Kim", "agent.alias": "Kim",
         "event.agent_last_name": "Lee_34567890", "messageText": "Kim has joined the chat."},
        {"agent.alias": "Kim", "messagetype": "chatLine", "messageText": "Hi, I am Kim. Take your time."}
    ]})";
    for (const auto& account : fs::directory_iterator(folder / "gateway" / "accounts")) {
        std::ofstream(account.path() / "chat-service.json") << R"({"script": "chat/listening-agent.json"})";
    }
    return folder;
}

// The chat started as a person starts it from Support: a topic, a name, Start.
const std::vector<Act>& openTheChat() {
    static const std::vector<Act> acts = {
        {"page tab", "Support", "", "Chat with us"},
        {"", "Chat with us", "", "What can we help you with?"},
        {"", "My bill", "", ""},
        {"", "Name", "", "", "Alex Tester"},
        {"push button", "Start", "text", "Message"},
    };
    return acts;
}

void BM_KeyBurstInTheChatFieldVersusABareField(benchmark::State& state) {
    state.SetLabel("baseline: bare-text-field, a QTextEdit exec'd on xcb in the chat field's place, size and font");
    World world;
    if (!world.start(state, false, std::nullopt,
                     fixturesWithAListeningAgent(benchsupport::runFolder().path() / "listening-fixtures"))) {
        return;
    }
    const auto home = freshHome(world.run, world.seed, 1);
    journeys::ShippedProgram program;
    std::string why;
    if (!program.start(world.display.name(), world.resources, home, world.run, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    journeys::XInput mouse(world.display.name());
    std::string seen;
    if (!mouse.ready() || !awaitShown(program, "page tab", "Dashboard", seen)) {
        state.SkipWithError(("the Dashboard never showed; last seen: " + seen).c_str());
        return;
    }
    for (const Act& act : openTheChat()) {
        if (auto failure = perform(program, mouse, act); !failure.empty()) {
            state.SkipWithError(("opening the chat: " + failure).c_str());
            return;
        }
    }
    // The agent in, greeting: the conversation still from then on.
    if (!awaitShown(program, "", "Kim: Hi, I am Kim. Take your time.", seen, 120)) {
        state.SkipWithError(("the agent never greeted; seen: " + seen).c_str());
        return;
    }
    const auto field = awaitShown(program, "text", "Message", seen);
    if (!field) {
        state.SkipWithError(("the chat's message field never showed; seen: " + seen).c_str());
        return;
    }
    std::vector<KeysAtLength> ours;
    std::vector<KeysAtLength> bare;
    for (auto _ : state) {
        ours = typeToLengths(world.display.name(), program.pid(), field->x, field->y, field->width, field->height,
                             kFieldLengths, why);
        if (ours.empty()) {
            state.SkipWithError(("the chat's field: " + why).c_str());
            return;
        }
        // The bare field where the chat's was, as large, in its font (17 px).
        Display* display = XOpenDisplay(world.display.name().c_str());
        int fieldX = field->x;
        int fieldY = field->y;
        if (display) {
            Window child = None;
            XTranslateCoordinates(display, DefaultRootWindow(display), windowOf(display, program.pid()), field->x,
                                  field->y, &fieldX, &fieldY, &child);
            XCloseDisplay(display);
        }
        program.stop();
        journeys::BackgroundProgram baseline;
        if (!baseline.start({VELTRO_BARE_TEXT_FIELD, std::to_string(fieldX), std::to_string(fieldY),
                             std::to_string(field->width), std::to_string(field->height), "17"},
                            world.run / "bare-text-field.log", why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        int screenX = fieldX;
        int screenY = fieldY;
        if (Display* d = XOpenDisplay(world.display.name().c_str())) {
            Window child = None;
            XTranslateCoordinates(d, windowOf(d, baseline.pid()), DefaultRootWindow(d), fieldX, fieldY, &screenX,
                                  &screenY, &child);
            XCloseDisplay(d);
        }
        bare = typeToLengths(world.display.name(), baseline.pid(), screenX, screenY, field->width, field->height,
                             kFieldLengths, why);
        baseline.stop();
        if (bare.empty()) {
            state.SkipWithError(("the bare field: " + why).c_str());
            return;
        }
    }
    for (std::size_t i = 0; i < kFieldLengths.size(); ++i) {
        const std::string at = "_at_" + std::to_string(kFieldLengths[i]);
        state.counters["last_burst_key_ms" + at] = ours[i].lastBurstKeyMs;
        state.counters["longest_lone_key_ms" + at] = ours[i].longestLoneKeyMs;
        state.counters["median_lone_key_ms" + at] = ours[i].medianLoneKeyMs;
        state.counters["bare_last_burst_key_ms" + at] = bare[i].lastBurstKeyMs;
        state.counters["bare_longest_lone_key_ms" + at] = bare[i].longestLoneKeyMs;
        state.counters["bare_median_lone_key_ms" + at] = bare[i].medianLoneKeyMs;
        state.counters["longest_lone_vs_bare" + at] =
            bare[i].longestLoneKeyMs > 0 ? ours[i].longestLoneKeyMs / bare[i].longestLoneKeyMs : 0;
    }
    double load[3] = {};
    ::getloadavg(load, 3);
    state.counters["load_average"] = load[0];
}
BENCHMARK(BM_KeyBurstInTheChatFieldVersusABareField)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
