// A cold launch of the application to the first frame of its tab bar against a
// bare Qt Widgets window's first frame, both against the Sandbox, in one run;
// reports both and their ratio (launch / bare window) as counters, with the
// resident memory of each at that frame (and the launch's before its first
// screen was made). It runs twice: on Qt's offscreen platform, and in a real
// window on Qt's X platform under an X server (Xvfb) of the run's own, where
// the window system's and the GL libraries count as a person's window has them.
//
// Each launch runs in a process of its own, forked from this one, with a fresh
// application folder: no device session, no configuration, no cached answer.
// The Sandbox runs in a process of its own, forked before the first launch,
// so the launches (forked from this process) carry none of its memory: its
// heap and its threads' stacks and malloc arenas grow with every launch it
// serves, and a forked child's resident figure counts what it inherited.
// Only the children see the resources pointing at this run's Sandbox (the
// Sandbox reads its keys from the bundled ones, so this process's environment
// stays as it was for the next repetition), and they count the loopback as
// the network, as a machine whose only interface it is needs.
// The location question and the what's-new page count as answered, so the road
// runs without a person. The bare window starts its Qt application, waits for
// as many answers from the Sandbox as the launch asked for, and shows one label.
// Qt starts in the children only. In the launch benchmark every second pair
// runs the bare window first (its requests counted from the launch before).
//
// A second benchmark goes on from the tab bar as a person does with the mouse:
// it signs in from the profile menu and opens ten screens (tab switches, rows
// pushed and left by their back control), each click a press and release of
// the mouse's button on what lies at the middle of the control showing the
// text (found as the journeys find it; what lies below the fold is scrolled
// to), and reports the resident memory once the last screen has come back,
// beside the bare window's.

#include <utility>
#include <optional>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <httplib.h>

#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/App/AppLogger/CarrierUIApplication.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/App/ScreenSteps.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomePresenter.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/QtWindowSession.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/UIUpdates.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "bench/BenchSupport.hpp"
#include "bench/Renderer/LaunchOrderProbe.hpp"
#include "tests/journeys/support/ShownControls.hpp"

namespace {

using benchsupport::Clock;

constexpr const char* kConfigPath = "/content/app/i18n/veltro/ios/config/en_us.json";
// Longest wait for one launch to reach the tab bar.
constexpr double kLaunchLimitSeconds = 30;

// The bundled resources with the environment lists pointing at the Sandbox.
std::filesystem::path resourcesFor(const std::string& sandboxBase) {
    const auto folder = benchsupport::scratchFolder("launch-resources");
    std::filesystem::copy(VELTRO_SOURCE_RESOURCES, folder, std::filesystem::copy_options::recursive);
    for (const char* list : {"Environments_qa.plist", "Environments_prod.plist"}) {
        const auto path = folder / list;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string content = text.str();
        for (std::size_t at; (at = content.find("http://127.0.0.1:8480")) != std::string::npos;) {
            content.replace(at, std::string("http://127.0.0.1:8480").size(), sandboxBase);
        }
        std::ofstream(path, std::ios::trunc) << content;
    }
    return folder;
}

// What one start in a child process came to.
struct Outcome {
    double nanos = -1;                  // to the first frame; negative when it never came
    double residentBytes = 0;           // resident memory at that frame
    double residentBeforeScreens = 0;   // the launch's: Qt started, no screen made yet
    double residentAfterWalk = 0;       // once the walk's last screen showed
    double walkNanos = 0;               // the walk, from the tab bar
    char failure[160] = {};             // why it never came
};

void describeFailure(Outcome& outcome, const std::string& why) {
    std::snprintf(outcome.failure, sizeof outcome.failure, "%s", why.c_str());
}

// Runs `work` in a forked process with a fresh application folder and the
// given resources; its outcome comes back through a pipe.
Outcome inChild(const std::filesystem::path& resources, const std::function<Outcome()>& work) {
    Outcome outcome;
    int fds[2];
    if (::pipe(fds) != 0) {
        describeFailure(outcome, "no pipe to a child process");
        return outcome;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const auto home = benchsupport::runFolder().path() / ("home-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        ::setenv("VELTRO_HOME", home.c_str(), 1);
        ::setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        ::setenv("VELTRO_ASSUME_ONLINE", "1", 1);
        const Outcome result = work();
        [[maybe_unused]] auto written = ::write(fds[1], &result, sizeof(result));
        std::filesystem::remove_all(home);
        std::_Exit(0);
    }
    ::close(fds[1]);
    if (child < 0 || ::read(fds[0], &outcome, sizeof(outcome)) != sizeof(outcome)) {
        outcome = Outcome{};
        describeFailure(outcome, "the child process ended without an answer");
    }
    ::close(fds[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    return outcome;
}

char* programName() {
    static char name[] = "LaunchBench";
    return name;
}

using journeys::ShownControls;

// One act of a person at the window and what it waits to see afterwards.
struct Act {
    std::string click;      // what shows the text is clicked (the nth of them)
    int nth = 0;
    std::string field;      // or: the field is clicked and the text typed
    std::string typed;
    std::string until;      // shown once the act has been answered
};

Act click(const std::string& text, const std::string& until, int nth = 0) { return Act{text, nth, "", "", until}; }
Act typeInto(const std::string& field, const std::string& typed) { return Act{"", 0, field, typed, ""}; }

// From the tab bar: sign in from the profile menu, then ten screens by tabs,
// pushed rows and back controls. The campaign counts as seen at an earlier
// start, as the location question and the what's-new page do.
const std::vector<Act>& tenScreens() {
    static const std::vector<Act> acts = {
        click("Profile and menu", "Sign in"),
        click("Sign in", "User name"),                                    // 1
        typeInto("User name", "owner1"),
        typeInto("Password", "test-owner1-pass"),
        click("Sign in", "Hi, Alex"),
        click("Billing", "Your total due"),                               // 2
        click("Make a payment", "Next"),                                  // 3
        click("Back", "Your total due"),
        click("Support", "Report a network issue"),                       // 4
        click("Report a network issue", "Choose a place on the map"),     // 5
        click("Back", "Report a network issue"),
        click("Request a call back", "Billing question"),                 // 6
        click("Back", "Report a network issue"),
        click("Shop", "Browse devices"),                                  // 7
        click("Dashboard", "Hi, Alex"),
        click("More", "View agreements"),
        click("View agreements", "Time remaining"),                       // 8
        click("Back", "Your devices"),
        click("Profile and menu", "Settings"),
        click("Settings", "Privacy Policy"),                              // 9
        click("Close", "Hi, Alex"),
        click("Profile and menu", "Your profile"),
        click("Your profile", "Account Holder"),                          // 10
        click("Back", "Hi, Alex"),
    };
    return acts;
}

// The widgets in sight and uncovered that show `text`, innermost first; for
// a click, the controls among them when there are (a screen's title beside
// its button), and only enabled ones: a control not yet enabled is waited for.
std::vector<QWidget*> showing(const std::string& text, bool forClick) {
    const QString wanted = ShownControls::normalised(QString::fromStdString(text));
    std::vector<QWidget*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            bool shows = false;
            for (const QString& shown : ShownControls::textsOf(widget)) shows |= ShownControls::normalised(shown) == wanted;
            if (!shows) continue;
            const QRect part = ShownControls::partInSight(widget);
            if (!ShownControls::enoughInSight(part, QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())) ||
                !ShownControls::uncoveredAt(widget, part.center())) {
                continue;
            }
            found.push_back(widget);
        }
    }
    std::vector<QWidget*> innermost;
    for (QWidget* widget : found) {
        if (std::none_of(found.begin(), found.end(),
                         [widget](QWidget* other) { return other != widget && widget->isAncestorOf(other); })) {
            innermost.push_back(widget);
        }
    }
    if (!forClick) return innermost;
    std::vector<QWidget*> controls;
    for (QWidget* widget : innermost) {
        if (ShownControls::isControl(widget)) controls.push_back(widget);
    }
    if (!controls.empty()) innermost = controls;
    std::vector<QWidget*> enabled;
    for (QWidget* widget : innermost) {
        if (widget->isEnabled()) enabled.push_back(widget);
    }
    return enabled;
}

// A press and release of the left button on what lies at the middle of the
// widget's part in sight (the widget, or a child of it that shows there).
void clickAt(QWidget* widget) {
    const QPoint point = ShownControls::partInSight(widget).center();
    QPointer<QWidget> hit = QApplication::widgetAt(point);
    if (!hit) hit = widget;
    // The press may take the widget away (the events it leads to are handled at once).
    const QPoint local = hit->mapFromGlobal(point);
    QTest::mousePress(hit, Qt::LeftButton, {}, local);
    if (hit) QTest::mouseRelease(hit, Qt::LeftButton, {}, local);
}

// The person's acts, one after the other on the program's run loop: each
// waits until what it clicks is in sight, and then until what it waits for
// shows; an act not answered within 20 seconds ends the walk, named.
class Walk {
public:
    explicit Walk(std::vector<Act> acts) : acts_(std::move(acts)) {}

    // One look at the window; true when the walk has ended.
    bool step(std::string& failure) {
        if (next_ >= acts_.size()) return true;
        // A click or key hands the events to the window at once, which may
        // run the loop's timers, this one among them: a look from inside an
        // act waits for the act.
        if (acting_) return false;
        const Act& act = acts_[next_];
        const auto now = Clock::now();
        if (!started_) {
            started_ = true;
            since_ = now;
        }
        const std::string what = !act.click.empty() ? "click \"" + act.click + "\"" : "type into \"" + act.field + "\"";
        if (now - since_ > std::chrono::seconds(20) || retries_ > 3) {
            failure = what + (acted_ || retries_ > 0 ? ": \"" + act.until + "\" never showed" : ": nothing in sight shows it");
            return true;
        }
        if (!acted_) {
            auto found = showing(act.click.empty() ? act.field : act.click, true);
            if (act.click.empty()) {
                // Typing goes to the field of that name, else to the one its caption names.
                std::vector<QWidget*> fields;
                std::vector<QWidget*> captions;
                for (QWidget* widget : found) {
                    QWidget* editor = ShownControls::editorFor(widget);
                    if (editor == widget) fields.push_back(widget);
                    else if (editor) captions.push_back(editor);
                }
                found = fields.empty() ? captions : fields;
            }
            const std::size_t index = static_cast<std::size_t>(act.nth);
            if (found.size() <= index) {
                seen_ = nullptr;
                // Not in sight once the page has come: the person scrolls
                // the page down towards it.
                if (now - since_ > std::chrono::seconds(1) && now - lastScroll_ > std::chrono::milliseconds(300)) {
                    lastScroll_ = now;
                    scrollDown();
                }
                return false;
            }
            QWidget* target = found[index];
            // A person reads what came before clicking it: it stays in sight
            // a moment (a sheet or menu that is still coming in takes no click).
            if (seen_ != target) {
                seen_ = target;
                seenSince_ = now;
                return false;
            }
            if (now - seenSince_ < std::chrono::milliseconds(300)) return false;
            seen_ = nullptr;
            acting_ = true;
            clickAt(target);
            if (act.click.empty()) QTest::keyClicks(target, QString::fromStdString(act.typed));
            acting_ = false;
            acted_ = true;
            since_ = Clock::now();
        }
        if (!act.until.empty() && showing(act.until, false).empty()) {
            // A click the window did not answer (a page still coming in):
            // the person clicks again.
            if (!act.click.empty() && now - since_ > std::chrono::seconds(3) &&
                showing(act.click, true).size() > static_cast<std::size_t>(act.nth)) {
                acted_ = false;
                ++retries_;
            }
            return false;
        }
        ++next_;
        acted_ = false;
        retries_ = 0;
        since_ = now;
        return next_ >= acts_.size();
    }

private:
    // The window's main scrolling page moved down by half of what it shows,
    // as a turn of the wheel over it does.
    static void scrollDown() {
        const ShownControls::Scroller scroller = ShownControls::mainScroller(nullptr);
        if (!scroller) return;
        QScrollBar* bar = scroller.vertical;
        bar->setValue(std::min(bar->maximum(), bar->value() + std::max(1, bar->pageStep() / 2)));
    }

    std::vector<Act> acts_;
    std::size_t next_ = 0;
    bool acted_ = false;
    bool acting_ = false;
    int retries_ = 0;
    QPointer<QWidget> seen_;
    Clock::time_point seenSince_;
    bool started_ = false;
    Clock::time_point since_;
    Clock::time_point lastScroll_;
};

// The application, from nothing to the first frame of the tab bar, then the
// person's acts when there are.
Outcome coldLaunch(const std::vector<Act>& acts) {
    launchorder::forget();
    // Answered at an earlier launch: the location question and the what's-new page.
    platform::UserDefaults::standard()->setBool(std::string(veltro::UserDefaultsConstants::locationSDKPreference),
                                                false);
    veltro::Utils::isWhatsNewNeeded();
    if (!acts.empty()) {
        platform::UserDefaults::standard()->setString(std::string(veltro::UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
    }

    Outcome outcome;
    const auto start = Clock::now();
    int argc = 1;
    char* argv[] = {programName(), nullptr};
    platform::QtWindowSession session(argc, argv);
    // The walk clicks each screen as soon as it shows: the time a person takes
    // to see a new screen before a click counts (QtRenderer::freshScreenSeconds) is no part of the launch.
    platform::QtRenderer::setFreshScreenSeconds(0);
    outcome.residentBeforeScreens = static_cast<double>(benchsupport::residentBytes());
    veltro::AppStoryboards::registerAll();
    auto delegate = std::make_shared<veltro::AppDelegate>();
    veltro::CarrierUIApplication::start(delegate);
    session.show(delegate->window());
    auto steps = std::make_shared<veltro::ScreenSteps>(delegate->window());
    // A window on a display stays until it is closed, as a person's does.
    const auto end = [&session] {
        session.finish();
        if (auto* widget = session.widget(); widget != nullptr && session.isSeen()) widget->close();
    };
    Walk walk(acts);
    Clock::time_point walkStart;
    auto watch = platform::Timer::scheduled(0.002, true, [&, end](platform::Timer& timer) {
        if (outcome.nanos < 0 && benchsupport::nanosSince(start) > kLaunchLimitSeconds * 1e9) {
            describeFailure(outcome, "the launch did not reach the tab bar (on top: " +
                                         veltro::ScreenSteps::nameOf(steps->screenOnTop()) + ")");
            timer.invalidate();
            end();
            return;
        }
        if (outcome.nanos < 0) {
            if (!delegate->getTabController()) return;
            // The renderer builds the tab bar's widgets on the turn after the
            // views changed; the frame counts once they are built and drawn.
            platform::UIUpdates::flush();
            if (auto* widget = session.widget()) widget->grab();  // the first frame, drawn
            outcome.nanos = benchsupport::nanosSince(start);
            outcome.residentBytes = static_cast<double>(benchsupport::residentBytes());
            // What the launch ran, for scripts/launch-order (a probe build only).
            if (const char* probe = std::getenv("VELTRO_LAUNCH_PROBE")) {
                launchorder::write(std::string(probe) + "." + std::to_string(::getpid()));
            }
            walkStart = Clock::now();
        }
        std::string failure;
        if (!walk.step(failure)) return;
        if (!failure.empty()) {
            describeFailure(outcome, failure);
            outcome.nanos = -1;
        } else if (!acts.empty()) {
            if (auto* widget = session.widget()) widget->grab();
            outcome.walkNanos = benchsupport::nanosSince(walkStart);
            outcome.residentAfterWalk = static_cast<double>(benchsupport::residentBytes());
        }
        timer.invalidate();
        end();
    });
    session.run();
    return outcome;
}

// A bare Qt Widgets window that waits for `answers` answers from the Sandbox first.
Outcome bareWindow(const std::string& sandboxBase, int answers) {
    Outcome outcome;
    const auto start = Clock::now();
    int argc = 1;
    char* argv[] = {programName(), nullptr};
    QApplication application(argc, argv);
    outcome.residentBeforeScreens = static_cast<double>(benchsupport::residentBytes());
    httplib::Client client(sandboxBase);
    for (int i = 0; i < answers; ++i) {
        if (!client.Get(kConfigPath)) {
            describeFailure(outcome, "the bare window did not reach the Sandbox");
            return outcome;
        }
    }
    QWidget window;
    window.resize(390, 844);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Account"));
    window.show();
    window.grab();
    outcome.nanos = benchsupport::nanosSince(start);
    outcome.residentBytes = static_cast<double>(benchsupport::residentBytes());
    return outcome;
}

// An X server of the run's own (Xvfb); it picks a free display.
class XServer {
public:
    XServer() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) ::dup2(quiet, 2);  // its probing of displays
            ::execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "1024x900x24", "-nolisten", "tcp",
                     "-noreset", "-nocursor", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(fds[1]);
        std::string number;
        pollfd waiting{fds[0], POLLIN, 0};
        char c = 0;
        while (number.find('\n') == std::string::npos && ::poll(&waiting, 1, 20'000) > 0 &&
               ::read(fds[0], &c, 1) == 1) {
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty() && number[0] >= '0' && number[0] <= '9') display_ = ":" + number.substr(0, number.find('\n'));
    }
    ~XServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The display's name (":12"); empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The Sandbox in a process of its own, serving until this object goes.
class SandboxProcess {
public:
    SandboxProcess() {
        int port[2];
        int hold[2];
        if (::pipe2(port, O_CLOEXEC) != 0) return;
        if (::pipe2(hold, O_CLOEXEC) != 0) {
            ::close(port[0]);
            ::close(port[1]);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(port[0]);
            ::close(hold[1]);
            sandbox::SandboxServer server;
            const int listening = server.start(0);
            [[maybe_unused]] auto written = ::write(port[1], &listening, sizeof listening);
            ::close(port[1]);
            // Serves until the benchmark's end of the pipe closes.
            char ignored = 0;
            while (::read(hold[0], &ignored, 1) > 0) {}
            server.stop();
            std::_Exit(0);
        }
        ::close(port[1]);
        ::close(hold[0]);
        hold_ = hold[1];
        int listening = -1;
        pollfd waiting{port[0], POLLIN, 0};
        if (pid_ > 0 && ::poll(&waiting, 1, 20'000) > 0 &&
            ::read(port[0], &listening, sizeof listening) == sizeof listening && listening > 0) {
            base_ = "http://127.0.0.1:" + std::to_string(listening);
        }
        ::close(port[0]);
    }
    ~SandboxProcess() {
        if (hold_ >= 0) ::close(hold_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;

    // "http://127.0.0.1:<port>"; empty when the Sandbox did not start.
    const std::string& baseUrl() const { return base_; }

    // The carrier requests it has received (its record keeps the last 5,000);
    // -1 when it did not answer.
    int carrierRequests() const {
        httplib::Client client(base_);
        const auto answer = client.Get("/__sandbox/requests");
        if (!answer || answer->status != 200) return -1;
        const auto list = veltro::JSONParser::parse(answer->body);
        return list && list->is_array() ? static_cast<int>(list->size()) : -1;
    }

private:
    pid_t pid_ = -1;
    int hold_ = -1;
    std::string base_;
};

// The display (an X server of its own on xcb) and the Sandbox a launch runs
// against; false, with the benchmark stopped saying why, when either did not start.
bool startTheWorld(benchmark::State& state, const std::string& platform, std::unique_ptr<XServer>& x,
                   std::unique_ptr<SandboxProcess>& server) {
    if (platform == "xcb") {
        x = std::make_unique<XServer>();
        if (x->display().empty()) {
            state.SkipWithError("no X server for the window (Xvfb did not start)");
            return false;
        }
        ::setenv("DISPLAY", x->display().c_str(), 1);
    }
    ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    server = std::make_unique<SandboxProcess>();
    if (server->baseUrl().empty()) {
        state.SkipWithError("the Sandbox did not start");
        return false;
    }
    return true;
}

// One launch of the program (then `acts`) and one of the bare window asking
// as many of the Sandbox as the launch did; nothing, with the benchmark
// stopped saying why, when either failed. `bareFirst`, the requests the last
// launch sent, runs the bare window first: on a machine short of memory, the
// first of the two reads back from the disk the libraries' pages both use, so
// the pairs take turns at going first. A launch that then asks another number
// of requests has the bare window run again after it, asking as many.
struct LaunchPair {
    Outcome ours;
    Outcome baseline;
    int asked = 0;  // the carrier requests the launch sent
    bool bareFirst = false;
};
std::optional<LaunchPair> launchAndBareWindow(benchmark::State& state, const SandboxProcess& server,
                                              const std::filesystem::path& resources, const std::vector<Act>& acts,
                                              std::optional<int> bareFirst = std::nullopt) {
    const std::string base = server.baseUrl();
    const auto bareWindowAsking = [&](int asked) -> std::optional<Outcome> {
        Outcome baseline = inChild(resources, [&] { return bareWindow(base, asked); });
        if (baseline.nanos < 0) {
            state.SkipWithError(baseline.failure);
            return std::nullopt;
        }
        return baseline;
    };
    std::optional<Outcome> baseline;
    if (bareFirst && !(baseline = bareWindowAsking(*bareFirst))) return std::nullopt;
    const int before = server.carrierRequests();
    const Outcome ours = inChild(resources, [&acts] { return coldLaunch(acts); });
    const int after = server.carrierRequests();
    if (before < 0 || after < 0) {
        state.SkipWithError("the Sandbox did not tell the requests it received");
        return std::nullopt;
    }
    const int asked = after - before;
    if (ours.nanos < 0) {
        state.SkipWithError(ours.failure);
        return std::nullopt;
    }
    const bool tookTurn = bareFirst && *bareFirst == asked;
    if (!tookTurn && !(baseline = bareWindowAsking(asked))) return std::nullopt;
    return LaunchPair{ours, *baseline, asked, tookTurn};
}

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Beside the means (ours_ns, baseline_ns, ratio: every launch counted, the
// built-in waits inside ours_ns), every launch's time beyond the built-in
// waits and the bare window's, in the order they ran, and their medians and
// spread: on a shared machine one slow launch moves the mean by itself.
// Nothing is left out of any figure.
void reportEachLaunch(benchmark::State& state, const std::string& platform, const std::vector<double>& beyondWaits,
                      const std::vector<double>& bare, const std::vector<bool>& bareFirst) {
    if (beyondWaits.empty()) return;
    double beyondTotal = 0;
    double bareTotal = 0;
    for (std::size_t i = 0; i < beyondWaits.size(); ++i) {
        std::fprintf(stderr, "LaunchBench/%s launch %zu: %.1f ms beyond the designed waits, bare window %.1f ms (%.2fx)%s\n",
                     platform.c_str(), i + 1, beyondWaits[i] / 1e6, bare[i] / 1e6,
                     bare[i] > 0 ? beyondWaits[i] / bare[i] : 0.0, bareFirst[i] ? ", the bare window first" : "");
        beyondTotal += beyondWaits[i];
        bareTotal += bare[i];
    }
    const auto [fewest, most] = std::minmax_element(beyondWaits.begin(), beyondWaits.end());
    const auto [bareFewest, bareMost] = std::minmax_element(bare.begin(), bare.end());
    const double beyondMedian = medianOf(beyondWaits);
    const double bareMedian = medianOf(bare);
    // Means over every launch, beyond the built-in waits, and their ratio.
    state.counters["beyond_waits_mean_ms"] = beyondTotal / static_cast<double>(beyondWaits.size()) / 1e6;
    state.counters["baseline_mean_ms"] = bareTotal / static_cast<double>(bare.size()) / 1e6;
    state.counters["ratio_beyond_waits_of_means"] = bareTotal > 0 ? beyondTotal / bareTotal : 0;
    // Medians of the launches, their ratio, and the fastest and slowest launch of each.
    state.counters["beyond_waits_median_ms"] = beyondMedian / 1e6;
    state.counters["baseline_median_ms"] = bareMedian / 1e6;
    state.counters["ratio_beyond_waits_of_medians"] = bareMedian > 0 ? beyondMedian / bareMedian : 0;
    state.counters["beyond_waits_min_ms"] = *fewest / 1e6;
    state.counters["beyond_waits_max_ms"] = *most / 1e6;
    state.counters["baseline_min_ms"] = *bareFewest / 1e6;
    state.counters["baseline_max_ms"] = *bareMost / 1e6;
}

void BM_ColdLaunchToTheTabBarVersusABareWindow(benchmark::State& state, const std::string& platform) {
    state.SetLabel("baseline: a bare Qt Widgets window on " + platform);
    std::unique_ptr<XServer> x;
    std::unique_ptr<SandboxProcess> server;
    if (!startTheWorld(state, platform, x, server)) return;
    const auto resources = resourcesFor(server->baseUrl());
    benchsupport::PairTimer timer;
    double requests = 0;
    double resident = 0;
    double residentBefore = 0;
    double baselineResident = 0;
    // The road's built-in waits inside the launch figure: the welcome screen's
    // pause before its success path and the cross-dissolve to the tab bar.
    const double designedWaits =
        (veltro::WelcomePresenter::kSuccessDelay + veltro::RootViewController::kTransitionDuration) * 1e9;
    std::vector<double> beyondWaits;  // each launch's, in turn with the bare window's
    std::vector<double> bare;
    std::vector<bool> bareFirst;
    std::optional<int> lastAsked;
    for (auto _ : state) {
        const bool turn = bareFirst.size() % 2 == 1;
        const auto pair = launchAndBareWindow(state, *server, resources, {}, turn ? lastAsked : std::nullopt);
        if (!pair) break;
        const auto& [ours, baseline, asked, wentFirst] = *pair;
        lastAsked = asked;
        bareFirst.push_back(wentFirst);
        timer.ours += ours.nanos;
        timer.baseline += baseline.nanos;
        beyondWaits.push_back(ours.nanos - designedWaits);
        bare.push_back(baseline.nanos);
        requests += asked;
        resident += ours.residentBytes;
        residentBefore += ours.residentBeforeScreens;
        baselineResident += baseline.residentBytes;
    }
    timer.report(state);
    const double n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["designed_waits_ns"] = designedWaits;
    reportEachLaunch(state, platform, beyondWaits, bare, bareFirst);
    state.counters["sandbox_requests"] = requests / n;
    // Resident memory at the first frame of the tab bar, before the first screen
    // was made, and the bare window's at its first frame.
    state.counters["ours_rss_mb"] = resident / n / 1e6;
    state.counters["ours_rss_before_screens_mb"] = residentBefore / n / 1e6;
    state.counters["baseline_rss_mb"] = baselineResident / n / 1e6;
    state.counters["rss_ratio"] = baselineResident > 0 ? resident / baselineResident : 0;
    server.reset();
    std::filesystem::remove_all(resources);
}

// The launch, then the person's sign-in and ten screens by mouse: the
// resident memory once the last has come back, against the bare window's.
void BM_MemoryAfterTenScreensVersusABareWindow(benchmark::State& state, const std::string& platform) {
    state.SetLabel("baseline: a bare Qt Widgets window on " + platform);
    std::unique_ptr<XServer> x;
    std::unique_ptr<SandboxProcess> server;
    if (!startTheWorld(state, platform, x, server)) return;
    const auto resources = resourcesFor(server->baseUrl());
    double atTabBar = 0;
    double afterWalk = 0;
    double walkNanos = 0;
    double baselineResident = 0;
    for (auto _ : state) {
        const auto pair = launchAndBareWindow(state, *server, resources, tenScreens());
        if (!pair) break;
        const auto& [ours, baseline, asked, bareFirst] = *pair;
        atTabBar += ours.residentBytes;
        afterWalk += ours.residentAfterWalk;
        walkNanos += ours.walkNanos;
        baselineResident += baseline.residentBytes;
    }
    const double n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["ours_rss_at_tab_bar_mb"] = atTabBar / n / 1e6;
    state.counters["ours_rss_after_screens_mb"] = afterWalk / n / 1e6;
    state.counters["baseline_rss_mb"] = baselineResident / n / 1e6;
    state.counters["rss_ratio"] = baselineResident > 0 ? afterWalk / baselineResident : 0;
    state.counters["walk_ms"] = walkNanos / n / 1e6;
    server.reset();
    std::filesystem::remove_all(resources);
}

BENCHMARK_CAPTURE(BM_ColdLaunchToTheTabBarVersusABareWindow, offscreen, std::string("offscreen"))
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
// On X, where the goal is set, eleven pairs: with five, the ratio of the
// medians moved by a tenth from round to round on a quiet machine.
BENCHMARK_CAPTURE(BM_ColdLaunchToTheTabBarVersusABareWindow, xcb, std::string("xcb"))
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemoryAfterTenScreensVersusABareWindow, offscreen, std::string("offscreen"))
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemoryAfterTenScreensVersusABareWindow, xcb, std::string("xcb"))
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
