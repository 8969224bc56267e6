// The heap a person's round leaves behind, drawn offscreen against the
// Sandbox (answered in this process, on virtual time). Two rounds: through
// the first two tabs (the Dashboard, the Billing tab, its payment activity and
// back, its payment form and back), and through every tab (the Billing tab,
// its payment activity and back, Shop, Usage, Support, the Dashboard), in one
// signed-in session, the second after the first. Against a round of a bare Qt window that builds and frees a
// page of as many widgets as the application's window holds. The two run in
// phases of their own – the application's rounds, then the bare window's – so
// that memory one frees late never lands in the other's figure; the heap in
// use (malloc's count) and the live widgets are read after each phase, with
// Qt's posted events delivered. Reports the bytes each kind of round adds
// over the phase and over its second half (growth that goes on, not a cache
// filled once), and the live widgets before and after each phase; every
// screen of a round is freed, so what a round adds is what something keeps
// for ever.
//
// What the figures leave out or fill first: the warm-up rounds fill the
// application's bounded records (the analytics stand-in keeps its last 256
// targeting locations, asked once a round); the record this harness's
// transport keeps of every request is dropped before each reading (in a
// person's session the Sandbox is another process). Still counted: the
// Sandbox's own record of the last 5,000 requests it received, a few hundred
// bytes for each of the rare requests a round sends. Qt's pixmap cache is
// held at no room by the renderer, so there is no cache to fill first.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>


#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/Renderer/QtBenchMain.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "bench/BenchSupport.hpp"
#include "tests/CorvanaApp/support/SandboxTransport.hpp"
#include "tests/support/HeapInUse.hpp"
#include "tests/support/SandboxEnvironmentList.hpp"

namespace {

constexpr int kWarmUpRounds = 300;
constexpr double kSessionSeconds = 24 * 3600;

// What a turn of Qt's event loop does: posted events, and the widgets whose
// deletion was deferred (processEvents alone leaves those for the loop).
void settleQt() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using testsupport::heapInUse;

// The tabs in the bar's order.
constexpr int kDashboardTab = 0;
constexpr int kBillingTab = 1;
constexpr int kShopTab = 2;
constexpr int kUsageTab = 3;
constexpr int kSupportTab = 4;

enum class Round {
    // The Dashboard, the Billing tab, its payment activity and back, its payment form and back.
    twoTabs,
    // The Billing tab, its payment activity and back, Shop, Usage, Support and the Dashboard.
    fiveTabs,
};

// The application signed in as the Sandbox's owner of account 100000001, its
// tab bar in a drawn window.
class ApplicationRounds {
public:
    ApplicationRounds() {
        loop_ = platform::TestRunLoop::install();
        const auto& settings = veltro::BuildSettings::current();
        veltro::VeltroCommon::shared()->setGroups(settings.keychainService(), settings.keychainGroup(),
                                                  settings.appGroup());
        platform::Reachability::setShared(std::make_shared<platform::FakeReachability>());
        // 400 rounds take longer on the virtual clock than a Sandbox session
        // lasts: the session outlives them, as a person's does who keeps using it.
        sandbox::SandboxOptions options;
        options.loginTtlSeconds = kSessionSeconds;
        options.magTtlSeconds = kSessionSeconds;
        server_ = std::make_shared<sandbox::SandboxServer>(options);
        transport_ = std::make_shared<veltro::testing::SandboxTransport>(server_);
        platform::HttpTransport::setShared(transport_);
        const auto resources = platform::AppContainer::root() / "rounds-resources";
        std::filesystem::create_directories(resources);
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        veltro::testing::writeSandboxEnvironmentList(resources, "https://sandbox.example");
        auto environments = veltro::EnvironmentRepository::sharedInstance();
        environments->setEnvironments("Environments_e2e.plist");
        environments->setCurrentEnvironment("Sandbox");
        // The campaign was seen at an earlier start: it does not cover the tabs.
        platform::UserDefaults::standard()->setString(std::string(veltro::UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        platform::Storyboard::unregisterAll();
        veltro::AppStoryboards::registerAll();

        rizirara::AuthenticationInteractorImpl().magLogin([] {}, [](auto) {}, nullptr);
        loop_->runUntilIdle();
        rizirara::AuthenticationInteractorImpl().login(
            "owner1", "test-owner1-pass", [](auto) {}, [](auto) {}, nullptr);
        loop_->runUntilIdle();

        window_ = std::make_shared<platform::Window>();
        root_ = std::make_shared<veltro::RootViewController>();
        tabs_ = std::make_shared<veltro::TabViewController>();
        tabs_->resetAllControllers();
        window_->setRootViewController(root_);
        root_->switchToViewController(tabs_);
        window_->makeKeyAndVisible();
        delegate_ = std::make_shared<veltro::AppDelegate>();
        delegate_->setWindow(window_);
        veltro::AppDelegate::setShared(delegate_);
        renderer_ = std::make_unique<platform::QtRenderer>(window_);
        renderer_->widget()->resize(390, 760);
        renderer_->widget()->show();
        draw();
    }
    ~ApplicationRounds() {
        renderer_.reset();
        veltro::AppDelegate::setShared(nullptr);
        platform::HttpTransport::setShared(nullptr);
        platform::Storyboard::unregisterAll();
    }

    // Drops the harness's own record of the requests sent.
    void forgetSentRequests() { transport_->forgetRequests(); }

    // The carrier requests the Sandbox has answered so far.
    std::size_t requestsAnswered() const {
        std::size_t total = 0;
        for (const auto& [name, count] : server_->counters()) total += static_cast<std::size_t>(count);
        return total;
    }

    // Empty when the round went as a person's does; else what stopped it (a
    // screen that would not open, or a back button covered by a loading screen).
    std::string round(Round kind) {
        if (kind == Round::fiveTabs) {
            // Billing, its payment activity and back, then Shop, Usage, Support and the Dashboard.
            tabs_->setSelectedIndex(kBillingTab);
            draw();
            if (auto failure = openAndGoBack("PaymentActivity"); !failure.empty()) return failure;
            for (int tab : {kShopTab, kUsageTab, kSupportTab, kDashboardTab}) {
                tabs_->setSelectedIndex(tab);
                draw();
            }
            return {};
        }
        for (int tab : {kDashboardTab, kBillingTab}) {
            tabs_->setSelectedIndex(tab);
            draw();
        }
        for (const char* storyboard : {"PaymentActivity", "MakePayment"}) {
            if (auto failure = openAndGoBack(storyboard); !failure.empty()) return failure;
        }
        return {};
    }

private:
    std::string openAndGoBack(const char* storyboard) {
        auto stack = std::dynamic_pointer_cast<platform::NavigationController>(tabs_->selectedViewController());
        auto screen = veltro::Utils::getStoryboardInitialViewController(storyboard);
        if (!stack || !screen) return std::string(storyboard) + " did not open";
        stack->pushViewController(screen, false);
        draw();
        if (auto back = platform::UIDriver::goBack(stack); !back.ok()) return back.reason();
        draw();
        return {};
    }

    void draw() {
        loop_->runUntilIdle();
        loop_->advance(1.0);
        renderer_->update();
        settleQt();
    }

    std::shared_ptr<platform::TestRunLoop> loop_;
    std::shared_ptr<sandbox::SandboxServer> server_;
    std::shared_ptr<veltro::testing::SandboxTransport> transport_;
    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<veltro::RootViewController> root_;
    std::shared_ptr<veltro::TabViewController> tabs_;
    std::shared_ptr<veltro::AppDelegate> delegate_;
    std::unique_ptr<platform::QtRenderer> renderer_;
};

// A bare Qt window whose page of labels and buttons is built and freed each round.
class BareRounds {
public:
    explicit BareRounds(int widgets) : widgets_(widgets) {
        window_.resize(390, 760);
        window_.show();
    }
    void round() {
        auto* page = new QWidget(&window_);
        auto* column = new QVBoxLayout(page);
        for (int i = 0; i < widgets_ / 2; ++i) {
            column->addWidget(new QLabel(QString("Row %1").arg(i), page));
            column->addWidget(new QPushButton(QString("Open %1").arg(i), page));
        }
        page->show();
        settleQt();
        delete page;
        settleQt();
    }

private:
    QWidget window_;
    int widgets_;
};

// The heap in use and the live widgets once Qt's posted events are delivered.
struct Reading {
    double heap = 0;
    double widgets = 0;
};
Reading reading() {
    settleQt();
    return {static_cast<double>(heapInUse()), static_cast<double>(QApplication::allWidgets().size())};
}

// One signed-in application for every benchmark of the run, as a person's
// session goes on from one round to the next; it goes before Qt does.
std::unique_ptr<ApplicationRounds>& sharedApplication() {
    static std::unique_ptr<ApplicationRounds> application;
    return application;
}

void heapAddedPerRound(benchmark::State& state, Round kind) {
    state.SetLabel("baseline: a bare Qt window building and freeing as many widgets a round");
    if (!sharedApplication()) sharedApplication() = std::make_unique<ApplicationRounds>();
    ApplicationRounds& application = *sharedApplication();
    for (int i = 0; i < kWarmUpRounds; ++i) {
        if (const auto failure = application.round(kind); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    const std::size_t requestsBefore = application.requestsAnswered();

    // The application's rounds alone.
    application.forgetSentRequests();
    const Reading oursBefore = reading();
    Reading oursHalfway;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        if (const auto failure = application.round(kind); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        if (++rounds == state.max_iterations / 2) {
            application.forgetSentRequests();
            oursHalfway = reading();
        }
    }
    application.forgetSentRequests();
    const Reading oursAfter = reading();
    const std::size_t requestsAfter = application.requestsAnswered();

    // Then the bare window's, as many, from a heap the application no longer changes.
    BareRounds bare(static_cast<int>(oursBefore.widgets));
    for (int i = 0; i < kWarmUpRounds; ++i) bare.round();
    const Reading bareBefore = reading();
    Reading bareHalfway;
    for (std::int64_t i = 1; i <= rounds; ++i) {
        bare.round();
        if (i == rounds / 2) bareHalfway = reading();
    }
    const Reading bareAfter = reading();

    const auto n = static_cast<double>(std::max<std::int64_t>(1, rounds));
    const auto secondHalf = static_cast<double>(std::max<std::int64_t>(1, rounds - rounds / 2));
    state.counters["ours_bytes_per_round"] = (oursAfter.heap - oursBefore.heap) / n;
    state.counters["ours_second_half_bytes_per_round"] = (oursAfter.heap - oursHalfway.heap) / secondHalf;
    state.counters["baseline_bytes_per_round"] = (bareAfter.heap - bareBefore.heap) / n;
    state.counters["baseline_second_half_bytes_per_round"] = (bareAfter.heap - bareHalfway.heap) / secondHalf;
    state.counters["added_bytes_per_round"] =
        ((oursAfter.heap - oursBefore.heap) - (bareAfter.heap - bareBefore.heap)) / n;
    state.counters["sandbox_requests_per_round"] = static_cast<double>(requestsAfter - requestsBefore) / n;
    state.counters["live_widgets_before"] = oursBefore.widgets;
    state.counters["live_widgets_after"] = oursAfter.widgets;
    state.counters["baseline_live_widgets_before"] = bareBefore.widgets;
    state.counters["baseline_live_widgets_after"] = bareAfter.widgets;
}
void BM_HeapAddedPerRound(benchmark::State& state) { heapAddedPerRound(state, Round::twoTabs); }
BENCHMARK(BM_HeapAddedPerRound)->Iterations(400)->Unit(benchmark::kMillisecond);

void BM_HeapAddedPerFiveTabRound(benchmark::State& state) { heapAddedPerRound(state, Round::fiveTabs); }
BENCHMARK(BM_HeapAddedPerFiveTabRound)->Iterations(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("VELTRO_HOME", benchsupport::scratchFolder("rounds-home").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    const int status = benchsupport::runBenchmarks(argc, argv);
    sharedApplication().reset();
    return status;
}
