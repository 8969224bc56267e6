// One run of the application's domain and analytics in a process of its own,
// against a Sandbox started by the calling test:
//
//   veltro-app-child <home> <base URL> <phase>
//
// The run signs the device session in (the default MDN, account 100000001)
// and works on the line SUB-100000001-02.
//   offline: with the network gone, reports a network problem of type "DATA"
//            (the screen is told it went out; the report waits in the saved
//            queue) and posts the launch click report (kept in the store);
//            then, with the network back, lets one sending run of the queue
//            try the issue-report server (the test has made it unreachable);
//            prints "queued <n> kept <m>" and ends at once, without exit
//            handlers or a forced write of the user defaults (as a kill).
//   deliver: with the network back, waits (at most 20 real seconds) until the
//            saved queue and the click-report store are empty after the
//            start-up sends them; prints "queued <n> kept <m>" and ends.
// Exits 0, 1 when signing in fails, or 2 on a usage error.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/ZOP/ZOPAnalytics.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"
#include "Rizirara/Domain/ReportAnIssue/ZidizadeExperienceInteractor.hpp"
#include "tests/EndToEnd/SandboxEndToEnd.hpp"

namespace {

std::size_t kept() {
    std::size_t rows = 0;
    veltro::ZOPAnalytics::sharedInstance().fetchAllZOPReports([&](auto all) { rows = all.size(); });
    return rows;
}

std::string counts() {
    return "queued " + std::to_string(rizirara::SubmitQueue::sharedInstance()->storedEntries().size()) + " kept " +
           std::to_string(kept());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: veltro-app-child <home> <base URL> <offline|deliver>\n";
        return 2;
    }
    const std::string phase = argv[3];
    if (phase != "offline" && phase != "deliver") return 2;
    ::setenv("VELTRO_HOME", argv[1], 1);
    // The calling test has pointed the resource folder at its own files: the
    // build settings (client keys, signing keys, the default number) are read
    // from the bundled resources, as in the application, before this process
    // points it at its own environment list.
    ::unsetenv("VELTRO_RESOURCES");

    auto loop = platform::TestRunLoop::install(1'550'000'000.0);
    auto reachability = std::make_shared<platform::FakeReachability>();
    platform::Reachability::setShared(reachability);
    const auto& settings = veltro::BuildSettings::current();
    auto framework = veltro::VeltroCommon::shared();
    framework->setIsQAMode(true);
    framework->setGroups(settings.keychainService(), settings.keychainGroup(), settings.appGroup());
    const auto resources = std::filesystem::path(argv[1]) / "resources";
    std::filesystem::create_directories(resources);
    ::setenv("VELTRO_RESOURCES", resources.c_str(), 1);
    veltro::testing::writeSandboxEnvironmentList(resources, argv[2]);
    auto environments = veltro::EnvironmentRepository::sharedInstance();
    environments->setEnvironments("Environments_e2e.plist");
    environments->setCurrentEnvironment("Sandbox");

    bool signedIn = false;
    bool answered = false;
    rizirara::AuthenticationInteractorImpl().magLogin([&] { signedIn = answered = true; },
                                                      [&](std::shared_ptr<veltro::ErrorEntity> error) {
                                                          answered = true;
                                                          if (error) std::cout << static_cast<int>(error->errorConstant) << "/" << error->statusCode << " ";
                                                      },
                                                      nullptr);
    loop->runUntil([&] { return answered; }, 20);
    loop->runUntilIdle();
    if (!signedIn) {
        std::cout << "sign-in failed" << std::endl;
        return 1;
    }

    if (phase == "offline") {
        rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-100000001-02");
        reachability->setStatus(platform::ReachabilityStatus::notReachable);
        auto report = std::make_shared<rizirara::SubmitIssueEntity>(
            "DATA", "Slow data downtown", rizirara::SubmitIssueEntity::GeographicCoordinates(41.8830, -87.6290),
            std::nullopt, true, "2019-02-12T19:33:20.000Z");
        bool reported = false;
        rizirara::ZidizadeExperienceInteractor().submitSummary(report, [&] { reported = true; }, [](auto) {}, nullptr);
        veltro::ZOPAnalytics::sharedInstance().sendReportsToServer(veltro::ZOPReport{
            std::string(veltro::AnalyticsConstants::ZOPConstants::Launch::REPORT_TYPE_LAUNCH),
            platform::Clock::current()->now(), std::string(veltro::AnalyticsConstants::ZOPConstants::Launch::ACTION_LAUNCH),
            std::string(veltro::AnalyticsConstants::ZOPConstants::REPORT_TYPE_APP), "", ""});
        loop->runUntilIdle();
        // The network is back but the server does not answer: the run fails
        // and keeps the report.
        reachability->setStatus(platform::ReachabilityStatus::reachableViaWiFi);
        auto queue = rizirara::SubmitQueue::sharedInstance();
        queue->startSubmitting();
        loop->runUntil([&] { return queue->isSubmitting(); }, 20);
        loop->runUntil([&] { return !queue->isSubmitting(); }, 20);
        loop->runUntilIdle();
        // No forced write: the process ends as a kill would end it, with what
        // the user defaults' writes of the turns so far put on the disk.
        std::cout << (reported ? "" : "not reported ") << counts() << std::endl;
        std::_Exit(0);
    }

    // The line that was current before this run is not the one the report
    // was made for: the report still goes out under its own line.
    rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-100000001-01");
    veltro::ZOPAnalytics::sharedInstance().sendPendingReportsIfAny();
    loop->runUntil(
        [] {
            return rizirara::SubmitQueue::sharedInstance()->storedEntries().empty() &&
                   !rizirara::SubmitQueue::sharedInstance()->isSubmitting() && kept() == 0;
        },
        20);
    loop->runUntilIdle();
    std::cout << counts() << std::endl;
    platform::UserDefaults::synchronizeAll();
    return 0;
}
