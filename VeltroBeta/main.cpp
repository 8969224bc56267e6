// The application program. It starts the application through its application
// object and delegate and shows the window's screens: in a window when a
// display can show one, else (or with `--text`) as a text outline of the
// screen on top after each step. `--open <entry>` hands a link, a quick action
// or a push payload to the application: to the instance already running when
// there is one (which takes it through its local socket), else to this one
// once it has launched.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/App/AppLogger/CarrierUIApplication.hpp"
#include "CorvanaApp/Carrier/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/App/ScreenSteps.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/System/InstanceChannel.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/Window.hpp"

#ifdef VELTRO_WITH_WINDOW
#include "Platform/Qt/QtWindowSession.hpp"
#endif

namespace {

// Without a person watching, the program ends once the screen on top has
// stayed the same this long: the road has settled (the tab bar, or a screen
// that waits for the user).
constexpr double kSettledSeconds = 4.0;

// Where the program's own lines go: the standard output it was started with.
// (A QA build without a terminal sends the application's log to a file in its
// documents folder; the steps and outlines stay with whoever started it.)
FILE* programOutput() {
    static FILE* output = [] {
        const int copy = ::dup(1);
        FILE* file = copy >= 0 ? ::fdopen(copy, "w") : nullptr;
        return file ? file : stdout;
    }();
    return output;
}

void say(const std::string& text) {
    std::fputs((text + "\n").c_str(), programOutput());
    std::fflush(programOutput());
}

struct Arguments {
    bool textOnly = false;
    std::optional<std::string> entry;
    bool valid = true;
};

Arguments readArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--text") == 0) {
            arguments.textOnly = true;
        } else if (std::strcmp(argv[i], "--open") == 0 && i + 1 < argc) {
            arguments.entry = argv[++i];
        } else {
            std::cerr << "veltro-beta: unknown argument " << argv[i] << std::endl;
            arguments.valid = false;
        }
    }
    return arguments;
}

// The running program: the application, its steps, and the socket through
// which a later start hands over its entry.
struct Program {
    std::shared_ptr<veltro::AppDelegate> delegate = std::make_shared<veltro::AppDelegate>();
    std::shared_ptr<veltro::ScreenSteps> steps;
    std::shared_ptr<platform::InstanceChannel> channel;
    std::shared_ptr<platform::Timer> settleTimer;

    void start(const Arguments& arguments, bool printOutlines) {
        std::string why;
        channel = platform::InstanceChannel::listen(
            platform::InstanceChannel::defaultPath(),
            [](const std::string& entry) {
                if (!veltro::CarrierUIApplication::deliver(entry)) {
                    std::cerr << "veltro-beta: an entry from another start was not understood" << std::endl;
                }
            },
            &why);
        if (!channel) std::cerr << "veltro-beta: links from other starts do not reach this one (" << why << ")" << std::endl;

        programOutput();
        veltro::AppStoryboards::registerAll();
        veltro::CarrierUIApplication::start(delegate, arguments.entry);
        steps = std::make_shared<veltro::ScreenSteps>(delegate->window());
        auto window = delegate->window();
        steps->start([window, printOutlines](const std::shared_ptr<platform::ViewController>& screen) {
            say("screen: " + veltro::ScreenSteps::nameOf(screen));
            if (printOutlines && window) say(platform::OutlineRenderer::render(*window));
        });
    }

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

} // namespace

int main(int argc, char** argv) {
    const Arguments arguments = readArguments(argc, argv);
    if (!arguments.valid) {
        std::cerr << "usage: veltro-beta [--text] [--open <link | quickaction:<name> | search:<id> | {push payload}>]"
                  << std::endl;
        return 2;
    }
    if (arguments.entry && platform::InstanceChannel::send(platform::InstanceChannel::defaultPath(), *arguments.entry)) {
        say("veltro-beta: handed the entry to the running window");
        return 0;
    }

#ifdef VELTRO_WITH_WINDOW
    if (!arguments.textOnly) {
        if (auto reason = platform::QtWindowSession::unavailableReason()) {
            std::cerr << "veltro-beta: no window (" << *reason << "); the screen is printed as text" << std::endl;
        } else {
            platform::QtWindowSession session(argc, argv);
            Program program;
            program.start(arguments, false);
            session.show(program.delegate->window());
            // A window someone sees stays open until it is closed.
            if (!session.isSeen()) program.finishWhenSettled([&session] { session.finish(); });
            session.run();
            return program.exitStatus();
        }
    }
#endif

    auto loop = platform::RunLoop::main();
    Program program;
    program.start(arguments, true);
    program.finishWhenSettled([loop] { loop->stop(); });
    loop->run();
    return program.exitStatus();
}
