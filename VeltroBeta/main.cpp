// The application program: runs the launch on the main run loop and prints
// what each step did. With a display it also opens its window (the main queue
// then runs inside the window's event loop); `--text` prints the screen as an
// outline instead.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "CorvanaApp/Veltro/App/BuildShowcase.hpp"
#include "CorvanaApp/Veltro/App/LaunchDriver.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/Window.hpp"

#ifdef VELTRO_WITH_WINDOW
#include <QApplication>
#include <QWidget>

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/QtRunLoop.hpp"
#endif

namespace {

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

void print(const std::string& line) { std::cout << line << std::endl; }

// Runs the launch to its end on the current main loop; true when it succeeded.
bool runLaunch(const std::shared_ptr<platform::RunLoop>& loop, bool stopWhenDone) {
    bool succeeded = false;
    auto driver = std::make_shared<veltro::LaunchDriver>(print);
    driver->start([&succeeded, loop, stopWhenDone](bool ok) {
        succeeded = ok;
        print(ok ? "launch: done" : "launch: failed");
        if (stopWhenDone) loop->stop();
    });
    loop->run();
    return succeeded;
}

} // namespace

int main(int argc, char** argv) {
    bool textOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--text") == 0) textOnly = true;
    }

#ifdef VELTRO_WITH_WINDOW
    if (!textOnly && hasDisplay()) {
        QApplication app(argc, argv);
        auto loop = std::make_shared<platform::QtRunLoop>();
        platform::RunLoop::setMain(loop);
        auto window = veltro::BuildShowcase::makeWindow();
        platform::QtRenderer renderer(window);
        renderer.setAutoUpdate(true);
        renderer.widget()->show();
        // The window stays open after the launch; closing it ends the program.
        const bool succeeded = runLaunch(loop, false);
        return succeeded ? 0 : 1;
    }
#endif

    auto loop = platform::RunLoop::main();
    const bool succeeded = runLaunch(loop, true);
    auto window = veltro::BuildShowcase::makeWindow();
    std::cout << "\n" << platform::OutlineRenderer::render(*window);
    return succeeded ? 0 : 1;
}
