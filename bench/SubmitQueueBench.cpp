// The saved queue of network-problem reports: n reports queued while the
// device is offline (each push its own main-queue turn, as the screen makes
// them) and then sent, oldest first, when the network is back. The baseline
// does the same pushes and sends one report at a time, so that the queue never
// holds more than one: the same requests and the same number of writes of the
// user defaults, with the shortest stored list. Ours / baseline stays flat as
// n grows when holding n reports costs each of them the same.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "bench/BenchSupport.hpp"

namespace {

using benchsupport::Clock;
using benchsupport::nanosSince;
using benchsupport::PairTimer;
using benchsupport::scratchFolder;

constexpr const char* kGateway = "https://gateway.bench";

// A signed-in device session on account 100000001, line SUB-1, with every
// gateway request answered 201 by a fake transport; the user defaults and the
// environment list live in a scratch folder.
struct Domain {
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<platform::FakeTransport> fake = std::make_shared<platform::FakeTransport>();
    std::shared_ptr<platform::FakeReachability> reachability = std::make_shared<platform::FakeReachability>();
    std::filesystem::path home;

    Domain() {
        // The bundled build settings are read before the resource folder moves.
        (void)veltro::BuildSettings::current();
        home = scratchFolder("submit-queue");
        ::setenv("VELTRO_HOME", home.c_str(), 1);
        const auto resources = home / "resources";
        std::filesystem::create_directories(resources);
        ::setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::ofstream(resources / "Environments_bench.plist")
            << "<plist version=\"1.0\"><dict><key>environments</key><array><dict><key>id</key><string>bench"
               "</string><key>key</key><string>ST1</string><key>label</key><string>bench</string><key>apiList"
               "</key><array><dict><key>apiType</key><string>Mule</string><key>baseUrl</key><string>"
            << kGateway << "</string></dict></array></dict></array></dict></plist>";
        auto environments = veltro::EnvironmentRepository::sharedInstance();
        environments->setEnvironments("Environments_bench.plist");
        environments->setCurrentEnvironment("bench");

        platform::HttpTransport::setShared(fake);
        platform::Reachability::setShared(reachability);
        fake->scriptPrefix(std::string(kGateway) + "/api/digital/sub/accounts/",
                           platform::FakeTransport::Answer::respond(201, ""));
        auto session = veltro::SessionRepository::sharedInstance();
        session->setMAGSession(veltro::OAuthEntity(
            "mag-token", platform::Clock::current()->now() + std::chrono::hours(24 * 365)));
        session->setMagAccountData(veltro::AccountData("100000001", std::nullopt, "I", "R", 1,
                                                       veltro::AccountRoleType::account_owner,
                                                       veltro::AccountRoleType::account_owner, std::nullopt,
                                                       std::nullopt, std::nullopt, std::nullopt));
        rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-1");
        platform::UserDefaults::standard()->removeObject(rizirara::SubmitQueue::kStoreKey);
        std::filesystem::remove_all(rizirara::SubmitQueue::storeFolder());
        rizirara::SubmitQueue::sharedInstance()->reloadStoredQueue();
        loop->runUntilIdle();
    }
    ~Domain() {
        platform::HttpTransport::setShared(nullptr);
        platform::Reachability::setShared(nullptr);
        ::unsetenv("VELTRO_RESOURCES");
    }

    void offline() { reachability->setStatus(platform::ReachabilityStatus::notReachable); }
    void online() { reachability->setStatus(platform::ReachabilityStatus::reachableViaWiFi); }
};

std::shared_ptr<rizirara::SubmitIssueEntity> report(int i) {
    return std::make_shared<rizirara::SubmitIssueEntity>(
        "DATA", "Slow data near stop " + std::to_string(i),
        rizirara::SubmitIssueEntity::GeographicCoordinates(41.883 + i * 1e-4, -87.629 - i * 1e-4), std::nullopt,
        true, "2019-02-12T13:33:20.000Z");
}

// Pushes `count` reports while offline, each in its own turn, then sends them.
void queueAndSend(Domain& domain, int first, int count) {
    auto queue = rizirara::SubmitQueue::sharedInstance();
    const auto owner = rizirara::SubmitQueue::Owner::current("100000001", "SUB-1");
    domain.offline();
    for (int i = first; i < first + count; ++i) {
        queue->push(report(i), owner);
        domain.loop->runUntilIdle();
    }
    domain.online();
    queue->startSubmitting();
    domain.loop->runUntilIdle();
}

void BM_SubmitQueueQueueAndSendVersusOneAtATime(benchmark::State& state) {
    state.SetLabel("baseline: the same reports queued and sent one at a time");
    Domain domain;
    const auto defaults = platform::UserDefaults::standard()->file().lexically_normal().string();
    if (defaults.rfind(domain.home.lexically_normal().string() + "/", 0) != 0) {
        state.SkipWithError(("the user defaults were opened outside the scratch folder: " + defaults).c_str());
        return;
    }
    const int n = static_cast<int>(state.range(0));
    auto queue = rizirara::SubmitQueue::sharedInstance();
    std::size_t requests = 0;
    PairTimer timer;
    for (auto _ : state) {
        auto start = Clock::now();
        queueAndSend(domain, 0, n);
        timer.ours += nanosSince(start);
        if (!queue->storedEntries().empty()) {
            state.SkipWithError("reports were left in the queue");
            return;
        }

        start = Clock::now();
        for (int i = 0; i < n; ++i) queueAndSend(domain, i, 1);
        timer.baseline += nanosSince(start);
        if (domain.fake->requestCount() != static_cast<std::size_t>(2 * n) || !queue->storedEntries().empty()) {
            state.SkipWithError(("the reports were not all sent once: " + std::to_string(domain.fake->requestCount()) +
                                 " requests for " + std::to_string(2 * n) + " reports")
                                    .c_str());
            return;
        }
        requests += domain.fake->requestCount();
        domain.fake->clearRequests();
    }
    timer.report(state);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_per_report_ns"] = timer.ours / iterations / n;
    state.counters["baseline_per_report_ns"] = timer.baseline / iterations / n;
    state.counters["requests_per_report"] = static_cast<double>(requests) / iterations / (2.0 * n);
}
BENCHMARK(BM_SubmitQueueQueueAndSendVersusOneAtATime)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
