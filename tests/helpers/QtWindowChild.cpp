// Opens a window as the application does, or, when no display can show one,
// prints why in one line and the screen as text. Its own work (nothing) is done
// at once: on a platform nobody sees it then ends; else it runs until the
// window is closed.
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Qt/QtWindowSession.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <string>

extern char** environ;

// The system's font configuration library keeps a cache it never frees: the
// leak checker leaves it alone in this program, as in the tests' own. The C
// library's setlocale keeps the list of locale folders it builds from LOCPATH,
// which a test that makes a locale of its own sets.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:argz_add_sep\n"; }

namespace {

std::shared_ptr<platform::Window> makeWindow() {
    auto screen = std::make_shared<platform::ViewController>();
    auto label = std::make_shared<platform::Label>();
    label->setText("Hello from the child");
    screen->view()->addSubview(label);
    auto window = std::make_shared<platform::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    return window;
}

std::set<std::string> environment() {
    std::set<std::string> all;
    for (char** entry = environ; entry && *entry; ++entry) all.insert(*entry);
    return all;
}

} // namespace

int main(int argc, char** argv) {
    if (auto reason = platform::QtWindowSession::unavailableReason()) {
        std::cerr << "qt-window-child: no window (" << *reason << "); the screen is printed as text" << std::endl;
        std::cout << platform::OutlineRenderer::render(*makeWindow());
        return 0;
    }
    platform::QtWindowSession session(argc, argv);
    // How C's number formatting and reading work once the session has started:
    // the program writes and reads amounts with them ("12.50" to a server).
    char written[32];
    std::snprintf(written, sizeof written, "%.2f", 12.5);
    std::cout << "numbers: " << written << " " << std::strtod("12.75", nullptr) * 2 << std::endl;
    // The session's workers and Qt's threads read the environment from here on.
    const auto started = environment();
    session.show(makeWindow());
    platform::DispatchQueue::main()->async([&session] { session.finish(); });
    session.run();
    for (const auto& entry : environment()) {
        if (!started.count(entry)) std::cerr << "qt-window-child: set once threads ran: " << entry << std::endl;
    }
    std::cout << "window closed" << std::endl;
    return 0;
}
