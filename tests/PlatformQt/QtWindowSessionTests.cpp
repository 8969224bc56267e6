#include "ChildProgram.hpp"
#include "QtRenderTestSupport.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/Qt/QtWindowSession.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace platform;

namespace qt_window_session_tests {

std::shared_ptr<Window> plainWindow() {
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 600});
    window->setRootViewController(std::make_shared<ViewController>());
    window->makeKeyAndVisible();
    return window;
}

int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// An X display nothing serves on this machine: no socket of it in the socket
// folder or in the abstract namespace, and no server's lock file. Another
// program may run an X server on any display (":78" among them).
std::string absentXDisplay() {
    std::ifstream table("/proc/net/unix");
    const std::string sockets((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
    for (int number = 78; number < 1000; ++number) {
        const std::string n = std::to_string(number);
        const std::string socket = "/tmp/.X11-unix/X" + n;
        std::error_code error;
        if (std::filesystem::exists(socket, error) || std::filesystem::exists("/tmp/.X" + n + "-lock", error)) continue;
        // A listed socket's path ends its line: "@/tmp/.X11-unix/X78" is the abstract one.
        if (sockets.find(socket + "\n") != std::string::npos) continue;
        return ":" + n;
    }
    return ":999";
}


// A display that does not exist must not stop the program: it says why in one
// line and shows the screen as text.
TEST(QtWindowSession, AMissingDisplayFallsBackToTextWithOneLineSayingWhy) {
    struct Case {
        const char* name;
        std::map<std::string, std::optional<std::string>> env;
        std::string reason;
    };
    const std::string absent = absentXDisplay();
    const std::string unreachable = "cannot connect to the X display \"" + absent + "\"";
    const Case cases[] = {
        {"no such X display", {{"DISPLAY", absent}, {"QT_QPA_PLATFORM", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
         unreachable},
        {"X asked for by name", {{"DISPLAY", absent}, {"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", std::nullopt}},
         unreachable},
        {"no display at all", {{"DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
         "DISPLAY and WAYLAND_DISPLAY are not set"},
    };
    for (const auto& c : cases) {
        const auto run = qttest::runProgram(QT_WINDOW_CHILD, c.env);
        EXPECT_TRUE(run.ended) << c.name;
        EXPECT_FALSE(run.signalled) << c.name << ": the program was stopped\n" << run.err;
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.err;
        EXPECT_EQ(lines(run.err), 1) << c.name << "\n" << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.name << "\n" << run.err;
        EXPECT_NE(run.out.find("Hello from the child"), std::string::npos) << c.name << ": the outline\n" << run.out;
    }
}

// Nobody sees an offscreen window: the program ends once its work is done,
// without a flood of warnings. Nothing is set in the environment once the
// session's threads run (a thread reading it meanwhile can crash).
TEST(QtWindowSession, AWindowNobodySeesEndsWithTheProgramsWork) {
    const auto run = qttest::runProgram(QT_WINDOW_CHILD, {{"DISPLAY", std::nullopt},
                                                          {"WAYLAND_DISPLAY", std::nullopt},
                                                          {"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_TRUE(run.ended) << "still running";
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("window closed"), std::string::npos);
    EXPECT_LE(lines(run.err), 3) << run.err;
    EXPECT_EQ(run.err.find("setParent"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("set once threads ran"), std::string::npos) << run.err;
}

// A desktop whose language writes a decimal comma (German here, a locale made
// for the test) does not change how the program writes and reads its amounts:
// Qt takes the desktop's locale at its start, and C's number formatting and
// reading would follow it ("12,50" sent where "12.50" is due, "12.75" read as
// 12), so the session keeps numbers in the C form.
TEST(QtWindowSession, AmountsAreWrittenAndReadWithAPointOnADesktopThatWritesAComma) {
    const auto sources = std::filesystem::path("/usr/share/i18n/locales/de_DE");
    if (!std::filesystem::exists(sources)) GTEST_SKIP() << "no locale sources to make a German locale from (" << sources << ")";
    const auto folder = std::filesystem::temp_directory_path() / ("veltro-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto made = qttest::runProgram("/usr/bin/localedef", {{"LC_ALL", "C"}}, std::chrono::seconds(60),
                                         {"-i", "de_DE", "-f", "UTF-8", (folder / "de_DE.UTF-8").string()});
    ASSERT_TRUE(std::filesystem::exists(folder / "de_DE.UTF-8")) << made.out << made.err;
    const auto run = qttest::runProgram(QT_WINDOW_CHILD, {{"DISPLAY", std::nullopt},
                                                          {"WAYLAND_DISPLAY", std::nullopt},
                                                          {"QT_QPA_PLATFORM", "offscreen"},
                                                          {"LOCPATH", folder.string()},
                                                          {"LANG", "de_DE.UTF-8"},
                                                          {"LC_ALL", "de_DE.UTF-8"}});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("numbers: 12.50 25.5"), std::string::npos) << run.out;
}

class QtWindowSessionRun : public ::testing::Test {
protected:
    void SetUp() override { qtTestApplication(); }
    void TearDown() override { RunLoop::setMain(nullptr); }

    // Runs the session with `fromOutside` done once it runs; true when the run
    // ended because of it (a stuck run is ended after a while and reported).
    static bool runEndsAfter(QtWindowSession& session, const std::function<void()>& fromOutside) {
        bool stuck = false;
        QTimer::singleShot(0, fromOutside);
        QTimer::singleShot(20000, [&] {
            stuck = true;
            QCoreApplication::quit();
        });
        session.run();
        return !stuck;
    }
};

// The Copy of the menu a field opens on a right click: the command shown with
// the copy keys (in the words of the same language).
std::string fieldMenusCopy() {
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const QString keys = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    for (auto* item : menu->actions()) {
        if (item->text().endsWith('\t' + keys)) return item->text().section('\t', 0, 0).toStdString();
    }
    return "no Copy";
}

// Qt's own words follow the program's language while its session lasts: the
// role names a screen reader says and a field's menu are Spanish on a Spanish
// desktop, English on an English one, and English again once the session goes.
TEST_F(QtWindowSessionRun, QtsOwnWordsAreInTheProgramsLanguage) {
    struct Case {
        const char* language;
        const char* pushButton;
        const char* copy;
    };
    const Case cases[] = {{"es-US", "botón pulsable", "&Copiar"}, {"en-US", "push button", "&Copy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        DeviceInfo device = DeviceInfo::current();
        device.preferredLanguages = {c.language};
        DeviceInfo::setCurrent(device);
        {
            int argc = 0;
            QtWindowSession session(argc, nullptr);
            EXPECT_EQ(QCoreApplication::translate("QSpiAccessibleBridge", "push button").toStdString(), c.pushButton);
            EXPECT_EQ(fieldMenusCopy(), c.copy);
        }
        EXPECT_EQ(fieldMenusCopy(), "&Copy");
        DeviceInfo::reset();
    }
}

// The window manager's delete reaches the platform window as a close event.
TEST_F(QtWindowSessionRun, ClosingTheWindowFromOutsideEndsTheRun) {
    int argc = 0;
    QtWindowSession session(argc, nullptr);
    session.show(plainWindow());
    EXPECT_FALSE(session.isSeen()) << "the tests draw offscreen";
    QPointer<QWidget> root = session.widget();
    EXPECT_TRUE(runEndsAfter(session, [root] {
        if (root) QCoreApplication::postEvent(root->windowHandle(), new QCloseEvent);
    }));
}

// While what the window shows refuses to go, the window manager's delete is
// refused and the window stays: the wallet's sheet authorising a payment, an
// overlay holding the input back while a payment is under way. Once they let
// go, the next close ends the run.
TEST_F(QtWindowSessionRun, AWindowWhosePaymentIsUnderWayStaysOpen) {
    struct Merchant final : PaymentAuthorizationViewControllerDelegate {
        ResultHandler answer;
        void paymentAuthorizationViewControllerDidAuthorizePayment(PaymentAuthorizationViewController&, const Payment&,
                                                                   ResultHandler handler) override {
            answer = std::move(handler);
        }
        void paymentAuthorizationViewControllerDidFinish(PaymentAuthorizationViewController& sheet) override {
            sheet.dismiss(false);
        }
    };
    PaymentAuthorizationViewController::setWalletAvailable(true);
    PaymentAuthorizationViewController::setWalletNetworks({PKPaymentNetwork::visa});
    int argc = 0;
    QtWindowSession session(argc, nullptr);
    auto window = plainWindow();
    session.show(window);
    QPointer<QWidget> root = session.widget();
    auto merchant = std::make_shared<Merchant>();
    auto sheet = PaymentAuthorizationViewController::make({"merchant", "US", "USD", {PKPaymentNetwork::visa}, {}});
    ASSERT_TRUE(sheet);
    sheet->setDelegate(merchant);
    window->rootViewController()->present(sheet, false);
    auto overlay = std::make_shared<View>();
    bool refusedWhileAuthorising = false;
    bool refusedWhileHeldBack = false;
    const auto close = [root] {
        QCloseEvent asked;
        if (root) QCoreApplication::sendEvent(root->windowHandle(), &asked);
    };
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
        close();
        refusedWhileAuthorising = !session.isClosed();
        merchant->answer({PaymentAuthorizationStatus::success});
        overlay->setBlocksInteractionBelow(true);
        window->addSubview(overlay);
        close();
        refusedWhileHeldBack = !session.isClosed();
        overlay->removeFromSuperview();
        close();
    });
    EXPECT_TRUE(runEndsAfter(session, [] {}));
    EXPECT_TRUE(refusedWhileAuthorising);
    EXPECT_TRUE(refusedWhileHeldBack);
    EXPECT_TRUE(session.isClosed());
    PaymentAuthorizationViewController::setWalletAvailable(false);
    PaymentAuthorizationViewController::setWalletNetworks({});
}

TEST_F(QtWindowSessionRun, DestroyingThePlatformWindowEndsTheRun) {
    int argc = 0;
    QtWindowSession session(argc, nullptr);
    session.show(plainWindow());
    QPointer<QWidget> root = session.widget();
    EXPECT_TRUE(runEndsAfter(session, [root] {
        if (root) root->windowHandle()->destroy();
    }));
}

// A web page's view makes Qt replace the window's platform window: the old one
// (and its QWindow) is destroyed and a new one made in the same turn. The window
// is still open, and closing the new one ends the run.
TEST_F(QtWindowSessionRun, AWindowMadeAgainKeepsTheRunUntilTheNewWindowIsClosed) {
    int argc = 0;
    QtWindowSession session(argc, nullptr);
    session.show(plainWindow());
    QPointer<QWidget> root = session.widget();
    QPointer<QWindow> first = root->windowHandle();
    bool closeSent = false;
    QWidget holder;
    QTimer::singleShot(0, [root, &holder] {
        if (!root) return;
        // A window that is for a moment a child of another and then a window
        // again is made again: a new QWindow and platform window, as when Qt
        // gives a window a surface of another kind.
        root->setParent(&holder);
        root->setParent(nullptr, Qt::Window);
        root->show();
    });
    QTimer::singleShot(300, [root, first, &closeSent] {
        closeSent = true;
        EXPECT_TRUE(root && root->windowHandle() && root->windowHandle() != first.data()) << "the window was made again";
        if (root) QCoreApplication::postEvent(root->windowHandle(), new QCloseEvent);
    });
    EXPECT_TRUE(runEndsAfter(session, [] {}));
    EXPECT_TRUE(closeSent) << "the run ended when the window was made again";
    EXPECT_TRUE(session.isClosed());
    if (root) root->setParent(nullptr);
}

// What the program posted while it launched runs before the window's widgets
// are built, so the first frame shows what it did; work posted for later waits
// for its time.
TEST_F(QtWindowSessionRun, WorkPostedBeforeTheWindowShowsIsInItsFirstFrame) {
    int argc = 0;
    QtWindowSession session(argc, nullptr);
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 600});
    window->setRootViewController(std::make_shared<ViewController>());
    auto label = std::make_shared<Label>();
    label->setText("Loading");
    window->rootViewController()->view()->addSubview(label);
    bool later = false;
    std::weak_ptr<Window> weak = window;
    DispatchQueue::main()->async([weak, label] {
        if (auto shown = weak.lock()) shown->makeKeyAndVisible();
        label->setText("Signed in");
    });
    DispatchQueue::main()->asyncAfter(0.5, [&later] { later = true; });
    session.show(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(qttest::showsLabel(session.widget(), "Signed in"));
    EXPECT_FALSE(qttest::showsLabel(session.widget(), "Loading"));
    EXPECT_FALSE(later) << "work posted for later ran when the window showed";
}

// Minimising the window sends the application to the background; showing it
// again brings it back to the foreground, which the delegate hears in order.
// A window maximised or restored while in the foreground changes nothing.
TEST_F(QtWindowSessionRun, MinimisingTheWindowSendsTheApplicationToTheBackgroundAndBack) {
    struct Heard final : Application::Delegate {
        std::vector<std::string> calls;
        void applicationWillResignActive() override { calls.push_back("resign"); }
        void applicationDidEnterBackground() override { calls.push_back("background"); }
        void applicationWillEnterForeground() override { calls.push_back("foreground"); }
        void applicationDidBecomeActive() override { calls.push_back("active"); }
    };
    Application::resetShared();
    auto heard = std::make_shared<Heard>();
    Application::shared()->setDelegate(heard);
    int argc = 0;
    QtWindowSession session(argc, nullptr);
    session.show(plainWindow());
    QWidget* root = session.widget();
    ASSERT_TRUE(root);

    root->setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(heard->calls.empty());
    root->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(Application::shared()->state(), Application::State::background);
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"resign", "background"}));
    root->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(Application::shared()->state(), Application::State::active);
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"resign", "background", "foreground", "active"}));
    root->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(heard->calls.size(), 4u);
    Application::resetShared();
}

} // namespace qt_window_session_tests
