// One run of the application's location framework in a process of its own,
// against a Sandbox started by the calling test:
//
//   kzq-session-child <home> <base URL> <subscriber> <start unix seconds> <phase>
//
// The framework starts for the subscriber with the Sandbox as content server
// and the Sandbox's origin as the only upload destination, on a virtual clock
// starting at the given time. Location permission is denied, so every collect
// fire stores a record at once.
//   collect: runs 300 virtual seconds (the first send starts at the end),
//            waits for that send's answer (at most 20 real seconds) and then
//            ends the process abruptly, as a killed application would.
//   deliver: runs until every record collected before the start has left the
//            store (at most 20 real seconds), then ends.
//   exit:    the application's own road instead: starts the shared framework,
//            waits for the configuration (at most 20 real seconds), stops it,
//            sets "kzqExitCheck" in the standard user defaults and returns
//            from main, so the process ends as a normal exit does.
// Prints "stored <n>", "left <n>" or "defaults <store file>" and exits 0, or 2
// on a usage error.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "KZQLocationSDK/Configuration/KZQConfigManager.hpp"
#include "KZQLocationSDK/Configuration/KZQPrioritiesManager.hpp"
#include "KZQLocationSDK/KZQDataManager.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "KZQLocationSDK/Sending/KZQSendManager.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQScheduler.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/System/UserDefaults.hpp"

namespace {

double seconds(platform::TimePoint time) {
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: kzq-session-child <home> <base URL> <subscriber> <start> <collect|deliver|exit>\n";
        return 2;
    }
    const std::string base = argv[2];
    const std::string subscriber = argv[3];
    const double start = std::strtod(argv[4], nullptr);
    const std::string phase = argv[5];
    ::setenv("VELTRO_HOME", argv[1], 1);

    auto loop = platform::TestRunLoop::install(start);
    auto location = std::make_shared<platform::FakeLocationProvider>();
    location->setAuthorizationStatus(platform::AuthorizationStatus::denied);
    platform::LocationProvider::setShared(location);

    if (phase == "exit") {
        kzq::KZQLocation::start(subscriber, base);
        loop->runUntil([] { return !kzq::KZQLocation::sharedInstance()->configManager()->requestInProgress(); }, 20);
        kzq::KZQLocation::stop();
        auto defaults = platform::UserDefaults::standard();
        defaults->setString("kzqExitCheck", "set before exit");
        std::cout << "defaults " << defaults->file().string() << std::endl;
        return 0;
    }

    const kzq::KZQEndpointPolicy policy({base});
    kzq::KZQLocation::Parts parts;
    parts.configManager = kzq::KZQConfigManager::make(nullptr, nullptr, policy);
    parts.sendManager = kzq::KZQSendManager::make(nullptr, policy);
    parts.prioritiesManager = kzq::KZQPrioritiesManager::make(parts.configManager);
    auto framework = kzq::KZQLocation::make(std::move(parts));
    framework->startSharing(subscriber, base);
    loop->runUntil([&] { return framework->dataManagers()[0]->collectScheduler()->isRunning(); }, 20);

    if (phase == "collect") {
        loop->advance(300);
        loop->runUntilIdle();
        // The send that starts at the end is answered before the process
        // ends: an upload still on its way would otherwise reach the Sandbox
        // after the calling test has lifted the upload fault.
        loop->runUntil([&] { return framework->sendManager()->lastSendStatus().has_value(); }, 20);
        std::cout << "stored " << framework->getAllRecords().size() << std::endl;
        std::_Exit(0);
    }
    if (phase == "deliver") {
        auto earlier = [&] {
            std::size_t n = 0;
            for (const auto& record : framework->getAllRecords()) {
                n += record->core()->timestamp && seconds(*record->core()->timestamp) < start;
            }
            return n;
        };
        loop->runUntil([&] { return earlier() == 0; }, 20);
        std::cout << "left " << earlier() << std::endl;
        std::_Exit(0);
    }
    std::cerr << "unknown phase " << phase << "\n";
    return 2;
}
