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
// Only the children see the resources pointing at this run's Sandbox (the
// Sandbox reads its keys from the bundled ones, so this process's environment
// stays as it was for the next repetition), and they count the loopback as
// the network, as a machine whose only interface it is needs.
// The location question and the what's-new page count as answered, so the road
// runs without a person. The bare window starts its Qt application, waits for
// as many answers from the Sandbox as the launch asked for, and shows one label.
// Qt starts in the children only.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <httplib.h>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/App/AppLogger/CarrierUIApplication.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/App/ScreenSteps.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomePresenter.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/Qt/QtWindowSession.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "bench/BenchSupport.hpp"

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

// The application, from nothing to the first frame of the tab bar.
Outcome coldLaunch() {
    // Answered at an earlier launch: the location question and the what's-new page.
    platform::UserDefaults::standard()->setBool(std::string(veltro::UserDefaultsConstants::locationSDKPreference),
                                                false);
    veltro::Utils::isWhatsNewNeeded();

    Outcome outcome;
    const auto start = Clock::now();
    int argc = 1;
    char* argv[] = {programName(), nullptr};
    platform::QtWindowSession session(argc, argv);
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
    auto watch = platform::Timer::scheduled(0.002, true, [&, end](platform::Timer& timer) {
        if (benchsupport::nanosSince(start) > kLaunchLimitSeconds * 1e9) {
            describeFailure(outcome, "the launch did not reach the tab bar (on top: " +
                                         veltro::ScreenSteps::nameOf(steps->screenOnTop()) + ")");
            timer.invalidate();
            end();
            return;
        }
        if (!delegate->getTabController()) return;
        if (auto* widget = session.widget()) widget->grab();  // the first frame, drawn
        outcome.nanos = benchsupport::nanosSince(start);
        outcome.residentBytes = static_cast<double>(benchsupport::residentBytes());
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

int carrierRequests(const sandbox::SandboxServer& server) {
    int total = 0;
    for (const auto& [name, count] : server.counters()) total += count;
    return total;
}

void BM_ColdLaunchToTheTabBarVersusABareWindow(benchmark::State& state, const std::string& platform) {
    state.SetLabel("baseline: a bare Qt Widgets window on " + platform);
    std::unique_ptr<XServer> x;
    if (platform == "xcb") {
        x = std::make_unique<XServer>();
        if (x->display().empty()) {
            state.SkipWithError("no X server for the window (Xvfb did not start)");
            return;
        }
        ::setenv("DISPLAY", x->display().c_str(), 1);
    }
    ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    sandbox::SandboxServer server;
    if (server.start(0) <= 0) {
        state.SkipWithError("the Sandbox did not start");
        return;
    }
    const auto resources = resourcesFor(server.baseUrl());
    benchsupport::PairTimer timer;
    double requests = 0;
    double resident = 0;
    double residentBefore = 0;
    double baselineResident = 0;
    for (auto _ : state) {
        const int before = carrierRequests(server);
        const Outcome ours = inChild(resources, coldLaunch);
        const int asked = carrierRequests(server) - before;
        if (ours.nanos < 0) {
            state.SkipWithError(ours.failure);
            break;
        }
        const std::string base = server.baseUrl();
        const Outcome baseline = inChild(resources, [&] { return bareWindow(base, asked); });
        if (baseline.nanos < 0) {
            state.SkipWithError(baseline.failure);
            break;
        }
        timer.ours += ours.nanos;
        timer.baseline += baseline.nanos;
        requests += asked;
        resident += ours.residentBytes;
        residentBefore += ours.residentBeforeScreens;
        baselineResident += baseline.residentBytes;
    }
    timer.report(state);
    const double n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    // The road's designed waits inside the launch figure: the welcome screen's
    // pause before its success path and the cross-dissolve to the tab bar.
    state.counters["designed_waits_ns"] =
        (veltro::WelcomePresenter::kSuccessDelay + veltro::RootViewController::kTransitionDuration) * 1e9;
    state.counters["sandbox_requests"] = requests / n;
    // Resident memory at the first frame of the tab bar, before the first screen
    // was made, and the bare window's at its first frame.
    state.counters["ours_rss_mb"] = resident / n / 1e6;
    state.counters["ours_rss_before_screens_mb"] = residentBefore / n / 1e6;
    state.counters["baseline_rss_mb"] = baselineResident / n / 1e6;
    state.counters["rss_ratio"] = baselineResident > 0 ? resident / baselineResident : 0;
    server.stop();
    std::filesystem::remove_all(resources);
}
BENCHMARK_CAPTURE(BM_ColdLaunchToTheTabBarVersusABareWindow, offscreen, std::string("offscreen"))
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColdLaunchToTheTabBarVersusABareWindow, xcb, std::string("xcb"))
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
