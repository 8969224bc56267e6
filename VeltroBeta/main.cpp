// The application program: runs the launch on the main run loop and prints
// what each step did. With a display it also opens its window (the main queue
// then runs inside the window's event loop, and closing the window ends the
// program); `--text`, or no display that can show a window, prints the screen
// as an outline instead.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>

#include "CorvanaApp/Veltro/App/BuildShowcase.hpp"
#include "CorvanaApp/Veltro/App/LaunchDriver.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/Window.hpp"

#ifdef VELTRO_WITH_WINDOW
#include "Platform/Qt/QtWindowSession.hpp"
#endif

namespace {

void print(const std::string& line) { std::cout << line << std::endl; }

// Starts the launch; `done` gets whether it succeeded.
void startLaunch(std::function<void(bool)> done) {
    auto driver = std::make_shared<veltro::LaunchDriver>(print);
    driver->start([done = std::move(done)](bool ok) {
        print(ok ? "launch: done" : "launch: failed");
        done(ok);
    });
}

} // namespace

int main(int argc, char** argv) {
    bool textOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--text") == 0) textOnly = true;
    }

#ifdef VELTRO_WITH_WINDOW
    if (!textOnly) {
        if (auto reason = platform::QtWindowSession::unavailableReason()) {
            std::cerr << "veltro-beta: no window (" << *reason << "); the screen is printed as text" << std::endl;
        } else {
            platform::QtWindowSession session(argc, argv);
            session.show(veltro::BuildShowcase::makeWindow());
            bool succeeded = false;
            startLaunch([&succeeded, &session](bool ok) {
                succeeded = ok;
                session.finish();  // a window someone sees stays open until it is closed
            });
            session.run();
            return succeeded ? 0 : 1;
        }
    }
#endif

    auto loop = platform::RunLoop::main();
    bool succeeded = false;
    startLaunch([&succeeded, loop](bool ok) {
        succeeded = ok;
        loop->stop();
    });
    loop->run();
    auto window = veltro::BuildShowcase::makeWindow();
    std::cout << "\n" << platform::OutlineRenderer::render(*window);
    return succeeded ? 0 : 1;
}
