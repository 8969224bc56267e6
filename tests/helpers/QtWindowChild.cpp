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

#include <iostream>
#include <memory>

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

} // namespace

int main(int argc, char** argv) {
    if (auto reason = platform::QtWindowSession::unavailableReason()) {
        std::cerr << "qt-window-child: no window (" << *reason << "); the screen is printed as text" << std::endl;
        std::cout << platform::OutlineRenderer::render(*makeWindow());
        return 0;
    }
    platform::QtWindowSession session(argc, argv);
    session.show(makeWindow());
    platform::DispatchQueue::main()->async([&session] { session.finish(); });
    session.run();
    std::cout << "window closed" << std::endl;
    return 0;
}
