#pragma once

#include <memory>
#include <string>

class QWidget;

namespace platform {
class DataFolderLock;
class Window;
} // namespace platform

namespace veltro {

// The program veltro-beta. run() is the whole program (what main does);
// openWindow() starts the same program in its window (the data folder's lock,
// the channel later starts hand their entries to, the application and its
// window session) for a caller that turns Qt's event loop itself, as a
// person's session in the window would, until it lets the program go.
class VeltroProgram {
public:
    // The program: its arguments, its window or text mode; returns the exit status.
    static int run(int argc, char** argv);

    // The program started in a window on the display Qt is given, without
    // entering Qt's loop; nothing, with `why`, when no window can be shown or
    // another program holds the data folder.
    static std::unique_ptr<VeltroProgram> openWindow(int& argc, char** argv, std::string& why);

    ~VeltroProgram();
    VeltroProgram(const VeltroProgram&) = delete;
    VeltroProgram& operator=(const VeltroProgram&) = delete;

    // Whether the program would have ended: its window was closed or destroyed.
    bool hasEnded() const;
    // The window's top-level widget.
    QWidget* widget() const;
    // The application's window of views that the Qt window shows.
    std::shared_ptr<platform::Window> appWindow() const;

private:
    VeltroProgram();
    struct Window;
    std::shared_ptr<platform::DataFolderLock> lock_;
    std::unique_ptr<Window> window_;
};

} // namespace veltro
