#include "Platform/Qt/QtWindowSession.hpp"

#include "Platform/Qt/QtBiometricPrompt.hpp"
#include "Platform/Qt/QtDesktopLinks.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/QtRunLoop.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Net/CurlLibrary.hpp"
#include "Platform/System/Crypto.hpp"
#include "Platform/System/CryptoLibrary.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QThreadPool>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

namespace platform {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Platforms that draw into memory: nobody sees their windows.
bool isUnseenPlatform(const std::string& name) { return name == "offscreen" || name == "minimal"; }

bool hasPlatformPlugin(const char* file) {
    const auto dir = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/";
    return QFileInfo::exists(dir + file);
}

std::optional<std::string> xReason() {
    const std::string display = environment("DISPLAY");
    if (display.empty()) return "DISPLAY is not set";
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "cannot connect to the X display \"" + display + "\"";
    return std::nullopt;
}

std::optional<std::string> waylandReason() {
    if (!hasPlatformPlugin("libqwayland-generic.so") && !hasPlatformPlugin("libqwayland-egl.so")) {
        return "Qt's Wayland platform is not installed";
    }
    std::string name = environment("WAYLAND_DISPLAY");
    if (name.empty()) name = "wayland-0";
    const std::string path = name.front() == '/' ? name : environment("XDG_RUNTIME_DIR") + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return "the Wayland display \"" + name + "\" has too long a path";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0) ::close(fd);
    if (!connected) return "cannot connect to the Wayland display \"" + name + "\"";
    return std::nullopt;
}

} // namespace

// Longest wait at the session's end for the libraries' set-up on their worker.
constexpr auto kLibrariesWait = std::chrono::seconds(10);

struct QtWindowSession::Impl {
    // The libraries load once the window opens (open()); until then, whether they are to.
    bool librariesToLoad = false;
    std::future<void> librariesReady;
    // Ends the session when its window is closed (the window manager's delete), when
    // Qt destroys the platform window for good, or when the X window is destroyed
    // under it. A platform window that Qt destroys and makes again at once (a
    // widget in it came to need a surface of another kind; the web pages draw
    // so that they never do) is the same window still open.
    // A close asked while what the window shows refuses to go (a payment under
    // way: Window::refusesToClose) is refused; the window stays.
    class WindowWatch final : public QObject, public QAbstractNativeEventFilter {
    public:
        explicit WindowWatch(std::function<void()> closed) : closed_(std::move(closed)) {}
        QPointer<QWidget> window;
        std::weak_ptr<Window> views;

        bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
            if (type != "xcb_generic_event_t" || !window) return false;
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
            const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
            if (window->testAttribute(Qt::WA_WState_Created) && destroyed->window == window->winId()) closed_();
            return false;
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Close) {
                if (auto shown = views.lock(); shown && shown->refusesToClose()) {
                    event->ignore();
                    return true;
                }
                closed_();
            } else if (event->type() == QEvent::WindowStateChange && watched == window.data()) {
                followMinimized(window->isMinimized());
            } else if (event->type() == QEvent::PlatformSurface && watched->isWindowType()) {
                const auto* surface = static_cast<QPlatformSurfaceEvent*>(event);
                if (surface->surfaceEventType() == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
                    // Whether the window is gone for good shows once Qt has had its turn:
                    // a window made again has a new platform window (and a new QWindow).
                    QPointer<WindowWatch> self(this);
                    QMetaObject::invokeMethod(
                        this,
                        [self] {
                            if (!self) return;
                            QWindow* handle = self->window ? self->window->windowHandle() : nullptr;
                            if (!handle || !handle->handle()) {
                                self->closed_();
                                return;
                            }
                            handle->removeEventFilter(self);
                            handle->installEventFilter(self);
                        },
                        Qt::QueuedConnection);
                }
            }
            return false;
        }

    private:
        // A window minimised is the application gone to the background; the
        // window shown again brings it back to the foreground.
        static void followMinimized(bool minimized) {
            auto application = Application::shared();
            if (minimized) {
                if (application->state() != Application::State::background) {
                    application->setState(Application::State::background);
                }
            } else if (application->state() == Application::State::background) {
                application->setState(Application::State::active);
            }
        }

        std::function<void()> closed_;
    };

    std::unique_ptr<QApplication> ownApplication;
    // Qt's own words in the program's language: the names a screen reader
    // says of roles ("push button"), a field's menu (Copy, Paste).
    std::unique_ptr<QTranslator> qtWords;
    // fontconfig's configuration, read once: by the worker started with the
    // session, or at the first screen's build if the worker has not begun.
    std::shared_ptr<std::once_flag> fontsRead;
    std::shared_ptr<QtRunLoop> loop;
    std::unique_ptr<QtRenderer> renderer;
    std::unique_ptr<WindowWatch> watch;
    bool finished = false;
    bool closed = false;
};

std::optional<std::string> QtWindowSession::unavailableReason() {
    std::string chosen = environment("QT_QPA_PLATFORM");
    chosen = chosen.substr(0, chosen.find_first_of(";:"));  // the first platform asked for, without options
    if (isUnseenPlatform(chosen)) return std::nullopt;
    if (chosen == "xcb") return xReason();
    if (chosen == "wayland" || chosen.rfind("wayland-", 0) == 0) return waylandReason();
    if (!chosen.empty()) return std::nullopt;  // a platform of its own (a frame buffer, VNC): Qt knows
    // Qt's own choice: Wayland first in a Wayland session, then X.
    std::vector<std::string> reasons;
    if (!environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland") {
        auto wayland = waylandReason();
        if (!wayland) return std::nullopt;
        reasons.push_back(*wayland);
    }
    auto x = xReason();
    if (!x) return std::nullopt;
    if (reasons.empty() && environment("DISPLAY").empty()) return "no display: DISPLAY and WAYLAND_DISPLAY are not set";
    reasons.push_back(*x);
    std::string line;
    for (const auto& r : reasons) line += (line.empty() ? "" : "; ") + r;
    return line;
}

QtWindowSession::QtWindowSession(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    // Before the workers below start: they, and the threads Qt starts, read
    // the environment, and a variable set meanwhile can free what they read.
    QtRenderer::prepareProcess();
    // The web pages' engine shares GL contexts with the window; that sharing is
    // set up with the first web page (QtWebEngineModule), not here, so that a
    // session without one never loads the GL driver.
    if (!QCoreApplication::instance()) {
        // Qt's start on a display takes tens of milliseconds: the device's
        // vendor id is read meanwhile (on a first run its write waits for the
        // disk), for the first screen that asks.
        DeviceInfo::prepare();
        // fontconfig reads its configuration (some tens of files) when the
        // first font is asked for, in the first screen's build; a worker reads
        // it meanwhile. The library does not wait for a read in progress: a
        // font asked for meanwhile reads it all again and throws one copy
        // away (not all of it freed), so the first screen's build waits for
        // the worker's read (show()).
        impl_->fontsRead = std::make_shared<std::once_flag>();
        DispatchQueue::global(QualityOfService::userInitiated)->async([once = impl_->fontsRead] {
            std::call_once(*once, [] { FcInit(); });
        });
        DateFormatter::prepare();
        impl_->ownApplication = std::make_unique<QApplication>(argc, argv);
        // Qt takes the desktop's locale for every category at its start. Its
        // own widgets format for the person through QLocale; C's number
        // formatting and reading would follow LC_NUMERIC too, and on a desktop
        // that writes a decimal comma an amount would be sent as "12,50" and
        // "12.75" read as 12. Numbers stay in the C form.
        std::setlocale(LC_NUMERIC, "C");
        // Qt's raster engine hands a fill of a hundred rows or more to Qt's
        // pool, which starts a thread for each core the first time (each with
        // its stack and its own malloc arena, kept for the program's life).
        // The window's boxes are small and the main thread waits for the fill
        // anyway: one thread does it.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        // Qt's accessibility bridge connects to the session bus (a thread of
        // its own started, the bus's library loaded) at the first change a
        // widget tells: now, while no library loads beside it (open()).
        QAccessible::isActive();
        impl_->librariesToLoad = true;
    }
    if (StringTable::spanish()) {
        auto words = std::make_unique<QTranslator>();
        // Without Qt's translations installed they stay English.
        if (words->load(QLocale(QLocale::Spanish), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(words.get())) {
            impl_->qtWords = std::move(words);
        }
    }
    impl_->loop = std::make_shared<QtRunLoop>();
    RunLoop::setMain(impl_->loop);
    Impl* impl = impl_.get();
    impl_->watch = std::make_unique<Impl::WindowWatch>([impl] {
        impl->closed = true;
        impl->loop->stop();
    });
}

QtWindowSession::~QtWindowSession() {
    if (impl_->qtWords) QCoreApplication::removeTranslator(impl_->qtWords.get());
    QtBiometricPrompt::uninstall();
    impl_->renderer.reset();
    if (RunLoop::main() == impl_->loop) RunLoop::setMain(nullptr);
    // The libraries may still be setting up on their worker: the exit that
    // follows would clean the crypto library up under them.
    if (impl_->librariesReady.valid()) impl_->librariesReady.wait_for(kLibrariesWait);
}

bool QtWindowSession::isClosed() const { return impl_->closed; }

bool QtWindowSession::isSeen() const { return !isUnseenPlatform(QGuiApplication::platformName().toStdString()); }

void QtWindowSession::show(std::shared_ptr<Window> window) {
    if (impl_->renderer) return;
    // What the program posted to the main queue while it launched (its window
    // made key and visible, the first screen's appearance and what that starts)
    // runs first: the widgets are then built once, as the first frame shows
    // them, rather than built for the views as they were and changed at once.
    impl_->loop->drain();
    open(std::move(window));
}

void QtWindowSession::drawFirstFrame(std::shared_ptr<Window> window) {
    if (impl_->renderer) return;
    impl_->loop->hold();
    open(std::move(window));
    QWidget* root = impl_->renderer->widget();
    if (isSeen()) {
        // Qt draws the window as the display exposes it, in one of its own
        // turns: they run, without the main queue's work, until it has been
        // (or a second has passed: a display that never answers is not waited
        // for), and what was drawn goes to the display.
        const auto start = std::chrono::steady_clock::now();
        const auto exposed = [root] { return root->windowHandle() && root->windowHandle()->isExposed(); };
        while (!exposed() && std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents, 10);
        }
        if (auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) xcb_flush(x->connection());
    }
    impl_->loop->release();
}

void QtWindowSession::open(std::shared_ptr<Window> window) {
    // The transport's library (and with it the crypto library) loads on a
    // worker while the first screen is built and drawn, ready for the launch's
    // first request. Not sooner: while a library loads, the dynamic loader's
    // locks are held, and what the main thread needs of them on its way here
    // waits for the whole load (Qt's platform plugin, a thread started: the
    // instance channel's listener, the bus connection's).
    if (impl_->librariesToLoad) {
        impl_->librariesToLoad = false;
        auto ready = std::make_shared<std::promise<void>>();
        impl_->librariesReady = ready->get_future();
        DispatchQueue::global(QualityOfService::userInitiated)->async([ready] {
            CurlLibrary::get();
            prepareDigests();
            // The worker is the pool's, not the crypto library's: what the
            // library keeps for the thread goes now, not when the thread ends,
            // which a short program's exit does not wait for.
            if (const auto* crypto = CryptoLibrary::get()) crypto->thread_stop();
            ready->set_value();
        });
    }
    if (impl_->fontsRead) std::call_once(*impl_->fontsRead, [] { FcInit(); });
    impl_->watch->views = window;
    impl_->renderer = std::make_unique<QtRenderer>(std::move(window));
    impl_->renderer->setAutoUpdate(true);
    QtDesktopLinks::install(*Application::shared());
    QWidget* root = impl_->renderer->widget();
    QtBiometricPrompt::install(root);
    root->installEventFilter(impl_->watch.get());
    impl_->watch->window = root;
    QCoreApplication::instance()->installNativeEventFilter(impl_->watch.get());
    root->show();
    if (auto* handle = root->windowHandle()) handle->installEventFilter(impl_->watch.get());
}

void QtWindowSession::run() {
    if (impl_->finished && !isSeen()) return;
    impl_->loop->run();
}

void QtWindowSession::finish() {
    impl_->finished = true;
    if (!isSeen()) impl_->loop->stop();
}

QWidget* QtWindowSession::widget() const { return impl_->renderer ? impl_->renderer->widget() : nullptr; }

} // namespace platform
