#pragma once

#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace platform {

class Window;

// The program's window. It first makes sure a display can show one (Qt stops
// the whole program when it cannot connect), then runs the main queue inside
// Qt's event loop until the window is closed or destroyed from outside. On a
// platform nobody can see (offscreen, minimal) it ends once the program's own
// work is done.
class QtWindowSession {
public:
    // Why no window can be shown here, in one line; nothing when one can.
    static std::optional<std::string> unavailableReason();

    // Makes the Qt application (unless there is one) and installs the main run loop.
    QtWindowSession(int& argc, char** argv);
    ~QtWindowSession();
    QtWindowSession(const QtWindowSession&) = delete;
    QtWindowSession& operator=(const QtWindowSession&) = delete;

    // Whether anyone can see the window.
    bool isSeen() const;
    // Opens the window on the screens of `window`; it follows every change of
    // the views. What the program posted to the main queue before runs first
    // (a window drawn already by drawFirstFrame() is taken as it is).
    void show(std::shared_ptr<Window> window);
    // Opens the window on the screens of `window` at once and, on a display a
    // person sees, returns once its first frame is drawn there: the views as
    // they are now, the main queue's work left for later (the program asking
    // is in the middle of its launch).
    void drawFirstFrame(std::shared_ptr<Window> window);
    // Runs until the window is closed or destroyed, or finish() on a window nobody sees.
    void run();
    // Whether the window was closed or destroyed: the session is over.
    bool isClosed() const;
    // The program's own work is done.
    void finish();
    // The window's top-level widget (nullptr before show()).
    QWidget* widget() const;

private:
    void open(std::shared_ptr<Window> window);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
