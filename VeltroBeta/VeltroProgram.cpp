// The application program. It starts the application through its application
// object and delegate and shows the window's screens: in a window when a
// display can show one, else (or with `--text`) as a text outline of the
// screen on top after each step. When standard input is a terminal (or with
// `--interactive`) the text mode numbers what a person can do on the screen and
// takes the numbers from standard input. `--open <entry>` hands a link, a quick action
// or a push payload to the application: to the instance already running when
// there is one (which takes it through its local socket), else to this one
// once it has launched. A second start on the data folder of a running one
// ends without starting.
#include "VeltroBeta/VeltroProgram.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/App/AppLogger/CarrierUIApplication.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/App/ScreenSteps.hpp"
#include "CorvanaApp/Carrier/App/TerminalInterrupt.hpp"
#include "CorvanaApp/Carrier/App/TerminalSession.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/BuildFlags.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "Platform/Calendar/SystemEventStore.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/Security/Keychain.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DataFolderLock.hpp"
#include "Platform/System/InstanceChannel.hpp"
#include "Platform/System/ProcessConfinement.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

#include "Platform/Qt/QtDesktopLinks.hpp"
#include "Platform/Qt/QtWindowSession.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace {

// Without a person watching, the program ends once the screen on top has
// stayed the same this long: the road has settled (the tab bar, or a screen
// that waits for the user).
constexpr double kSettledSeconds = 4.0;

// The exit status of a program ended by Ctrl-C, as a shell reports one (128 + SIGINT).
constexpr int kInterruptedStatus = 130;

// The file of the data folder whose lock the running program holds.
constexpr const char* kDataFolderLockName = "veltro-beta.lock";

// Where the program's own lines go: the standard output and error it was
// started with, and where its answers come from: the standard input. (A QA
// build sends the application's own output, its debug log, to a file in its
// documents folder; the steps, outlines, warnings and answers stay with whoever
// started the program.)
FILE* programStream(int descriptor, FILE* fallback) {
    const int copy = ::dup(descriptor);
    FILE* file = copy >= 0 ? ::fdopen(copy, "w") : nullptr;
    return file ? file : fallback;
}

FILE* programOutput() {
    static FILE* output = programStream(1, stdout);
    return output;
}

FILE* programErrors() {
    static FILE* errors = programStream(2, stderr);
    return errors;
}

int programInput() {
    static const int input = [] {
        const int copy = ::dup(0);
        return copy >= 0 ? copy : 0;
    }();
    return input;
}

void emit(FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}

void say(const std::string& text) { emit(programOutput(), text + "\n"); }

void warn(const std::string& text) { emit(programErrors(), "veltro-beta: " + text + "\n"); }

// A line on the standard error as it stands now (no C++ stream: the first one
// used sets up the C++ library's locales, whose code the launch would map).
void complain(const std::string& text) { emit(stderr, text + "\n"); }

// Prints the window's outline once `screen` has appeared (what a screen
// shows is set up as it appears: a panel hidden, a text filled in), unless
// another screen has come on top before. The timer that waits for it
// replaces `waiting`, the one of the screen before.
std::shared_ptr<platform::Timer> outlineOnceShown(const std::shared_ptr<platform::Window>& window,
                                                  const std::shared_ptr<platform::ViewController>& screen,
                                                  const std::weak_ptr<veltro::ScreenSteps>& steps,
                                                  const std::shared_ptr<platform::Timer>& waiting) {
    if (waiting) waiting->invalidate();
    std::weak_ptr<platform::Window> weakWindow = window;
    std::weak_ptr<platform::ViewController> weakScreen = screen;
    return platform::Timer::scheduled(veltro::ScreenSteps::kPollSeconds, true,
                                      [weakWindow, weakScreen, steps](platform::Timer& timer) {
                                          auto shown = weakScreen.lock();
                                          auto following = steps.lock();
                                          auto window = weakWindow.lock();
                                          if (!shown || !following || !window || following->screenOnTop() != shown) {
                                              timer.invalidate();
                                              return;
                                          }
                                          if (!shown->isVisible()) return;
                                          timer.invalidate();
                                          say(platform::OutlineRenderer::render(*window));
                                      });
}

struct Arguments {
    bool textOnly = false;
    bool interactive = false;
    std::optional<std::string> entry;
    bool valid = true;
};

Arguments readArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--text") == 0) {
            arguments.textOnly = true;
        } else if (std::strcmp(argv[i], "--interactive") == 0) {
            arguments.textOnly = true;
            arguments.interactive = true;
        } else if (std::strcmp(argv[i], "--open") == 0 && i + 1 < argc) {
            arguments.entry = argv[++i];
        } else {
            complain(std::string("veltro-beta: unknown argument ") + argv[i]);
            arguments.valid = false;
        }
    }
    return arguments;
}

} // namespace

// Named outside this file's own namespace: the program's window, of external
// linkage, holds it.
namespace veltro_program {

// The running program: the application, its steps, and the socket through
// which a later start hands over its entry.
struct Program {
    std::shared_ptr<veltro::AppDelegate> delegate = std::make_shared<veltro::AppDelegate>();
    std::shared_ptr<veltro::ScreenSteps> steps;
    std::shared_ptr<veltro::TerminalSession> terminal;
    std::shared_ptr<platform::InstanceChannel> channel;
    std::shared_ptr<platform::Timer> settleTimer;

    // `printOutlines`: the outline after each step; `interactive`: the numbered
    // outline once the screen settles, answered from standard input.
    void start(const Arguments& arguments, bool printOutlines, bool interactive = false) {
        std::string why;
        channel = platform::InstanceChannel::listen(
            platform::InstanceChannel::defaultPath(),
            [](const std::string& entry) {
                if (!veltro::CarrierUIApplication::deliver(entry)) {
                    complain("veltro-beta: an entry from another start was not understood");
                }
            },
            &why);
        if (!channel) complain("veltro-beta: links from other starts do not reach this one (" + why + ")");

        programOutput();
        programErrors();
        programInput();
        // The program keeps its terminal (the copies above) for the screens
        // and warnings: a QA build sends the application's own output, its
        // debug log, to the dated log file in its documents folder, as when
        // it is started without a terminal.
        delegate->setOutputIsTerminal([] { return false; });
        if (veltro::BuildFlags::currentKind() == veltro::BuildKind::qa) {
            warn("the application's log goes to a dated .log file in " +
                 platform::AppContainer::documentsDirectory().string());
        }
        veltro::AppStoryboards::registerAll();
        // "Message us" asks for the phone's messages app, which a desktop lacks.
        veltro::VeltroCommonUtils::setBusinessChatOpener(
            [](const std::string&) { platform::QtDesktopLinks::tellNoBusinessChat(); });
        veltro::CarrierUIApplication::start(delegate, arguments.entry);
        steps = std::make_shared<veltro::ScreenSteps>(delegate->window());
        auto window = delegate->window();
        std::weak_ptr<veltro::ScreenSteps> weakSteps = steps;
        auto outlineTimer = std::make_shared<std::shared_ptr<platform::Timer>>();
        steps->start([window, printOutlines, weakSteps, outlineTimer](const std::shared_ptr<platform::ViewController>& screen) {
            say("screen: " + veltro::ScreenSteps::nameOf(screen));
            if (printOutlines && window) *outlineTimer = outlineOnceShown(window, screen, weakSteps, *outlineTimer);
        });
        if (interactive) {
            terminal = std::make_shared<veltro::TerminalSession>(
                window, [](const std::string& text) { emit(programOutput(), text); });
        }
    }

    // The launch draws the window's first screen in `session` as soon as it
    // has made it, before the rest of its steps. The keychain then gets ready
    // on a worker while that screen shows (on a desktop with a keyring, its
    // library loaded and a session opened): nothing the first frame draws
    // waits for it, and the launch's own keychain work (the last run's sign-in
    // token removed, the device's token saved) finds it ready or waits on
    // workers, not on the window's thread.
    void drawFirstFrameIn(platform::QtWindowSession& session) {
        delegate->setFirstFrame([&session](const std::shared_ptr<platform::Window>& window) {
            session.drawFirstFrame(window);
            platform::Keychain::prepare();
        });
    }

    // Calls `done` once standard input has ended and the screen has settled.
    void finishWhenAnswered(std::function<void()> done) { terminal->start(programInput(), std::move(done)); }

    // Calls `done` once the screen on top has settled.
    void finishWhenSettled(std::function<void()> done) {
        auto current = steps;
        settleTimer = platform::Timer::scheduled(0.25, true, [current, done](platform::Timer& timer) {
            if (current->secondsSinceLastStep() < kSettledSeconds) return;
            timer.invalidate();
            done();
        });
    }

    int exitStatus() const {
        platform::Application::shared()->terminate();
        return delegate->getTabController() ? 0 : 1;
    }
};

} // namespace veltro_program

namespace {

using veltro_program::Program;

} // namespace

namespace veltro {

struct VeltroProgram::Window {
    platform::QtWindowSession session;
    Program program;
    Window(int& argc, char** argv) : session(argc, argv) {}
};

int VeltroProgram::run(int argc, char** argv) {
    // Other programs of the person's reach neither the window's memory (the
    // session's token, what is typed) nor its descriptors, and it leaves no
    // core. (A sanitizer build's leak check lets its own tracer in itself.)
    platform::ProcessConfinement::hideFromOtherProcesses();
    const Arguments arguments = readArguments(argc, argv);
    if (!arguments.valid) {
        complain("usage: veltro-beta [--text] [--interactive] [--open <link | quickaction:<name> | search:<id> | {push payload}>]");
        return 2;
    }
    if (arguments.entry && arguments.entry->size() > platform::InstanceChannel::kMaxMessageBytes) {
        complain("veltro-beta: the entry is refused: it is longer than " +
                 std::to_string(platform::InstanceChannel::kMaxMessageBytes / 1024) + " KiB");
        return 2;
    }
    std::string undelivered;
    if (arguments.entry &&
        platform::InstanceChannel::send(platform::InstanceChannel::defaultPath(), *arguments.entry, &undelivered)) {
        say("veltro-beta: handed the entry to the running window");
        return 0;
    }
    // One application per data folder, whatever became of the entry.
    std::string why;
    const auto lock = platform::DataFolderLock::acquire(platform::AppContainer::root() / kDataFolderLockName, &why);
    if (!lock) {
        complain("veltro-beta: not started: " + why +
                 (arguments.entry ? "; the entry did not reach it (" + undelivered + ")" : std::string()));
        return 1;
    }

    if (!arguments.textOnly) {
        if (auto reason = platform::QtWindowSession::unavailableReason()) {
            complain("veltro-beta: no window (" + *reason + "); the screen is printed as text");
        } else {
            platform::QtWindowSession session(argc, argv);
            Program program;
            program.drawFirstFrameIn(session);
            program.start(arguments, false);
            session.show(program.delegate->window());
            // A window someone sees stays open until it is closed.
            if (!session.isSeen()) program.finishWhenSettled([&session] { session.finish(); });
            session.run();
            return program.exitStatus();
        }
    }

    // Answered from a terminal, or from whatever feeds standard input with `--interactive`.
    const bool interactive = arguments.interactive || ::isatty(0) == 1;
    auto loop = platform::RunLoop::main();
    Program program;
    program.start(arguments, !interactive, interactive);
    // The desktop answers links as it does for the window: a phone link or the
    // notification settings in an alert; a mail or web link is one for the
    // person to open, so it is printed (that hands it over).
    platform::QtDesktopLinks::install(*platform::Application::shared(), [](const std::string& url) {
        say(veltro::StringFormatting::format(veltro::getLocalizedString("Desktop.LinkToOpen"), {url}));
        return true;
    });
    // An event saved to the calendar is a file for the desktop's calendar to import: it is said where.
    platform::SystemEventStore::setSaveListener([](const std::filesystem::path& file) {
        say(veltro::StringFormatting::format(veltro::getLocalizedString("Terminal.CalendarSaved"), {file.string()}));
    });
    if (interactive) {
        program.finishWhenAnswered([loop] { loop->stop(); });
    } else {
        program.finishWhenSettled([loop] { loop->stop(); });
    }
    // Ctrl-C ends the program with a word, as a shell's program is ended
    // (status 128 + SIGINT), but not while a payment is under way.
    const auto interrupt = veltro::TerminalInterrupt::watch(
        program.delegate->window(), [](const std::string& line) { say(line); }, [loop] { loop->stop(); });
    loop->run();
    const int status = program.exitStatus();
    return interrupt->ended() ? kInterruptedStatus : status;
}

std::unique_ptr<VeltroProgram> VeltroProgram::openWindow(int& argc, char** argv, std::string& why) {
    if (auto reason = platform::QtWindowSession::unavailableReason()) {
        why = "no window (" + *reason + ")";
        return nullptr;
    }
    auto lock = platform::DataFolderLock::acquire(platform::AppContainer::root() / kDataFolderLockName, &why);
    if (!lock) return nullptr;
    std::unique_ptr<VeltroProgram> opened(new VeltroProgram());
    opened->lock_ = std::move(lock);
    opened->window_ = std::make_unique<Window>(argc, argv);
    opened->window_->program.drawFirstFrameIn(opened->window_->session);
    opened->window_->program.start(Arguments{}, false);
    opened->window_->session.show(opened->window_->program.delegate->window());
    return opened;
}

VeltroProgram::VeltroProgram() = default;

VeltroProgram::~VeltroProgram() {
    if (!window_) return;
    platform::Application::shared()->terminate();
    window_.reset();
}

bool VeltroProgram::hasEnded() const { return window_->session.isClosed(); }

QWidget* VeltroProgram::widget() const { return window_->session.widget(); }

std::shared_ptr<platform::Window> VeltroProgram::appWindow() const { return window_->program.delegate->window(); }

} // namespace veltro
