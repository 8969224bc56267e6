// The manage-reservation page loaded and built from answers already cached,
// for an account of 5 reserved devices and one of 50, against the Sandbox,
// drawn offscreen. One iteration is a full load pass of the page (the
// reservations, their devices' catalogue content, the lines and the page
// texts, all from the response cache) until it holds a device row per
// reservation, then one frame. Reports the time per page and per reservation;
// growth with the reservations should be no worse than linear (per-reservation
// time of 50 about that of 5 or less).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCellItem.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace {

using benchsupport::Clock;
constexpr const char* kReservationsBenchAccount = "100000352";
constexpr double kReservationsBenchWaitSeconds = 60;

// The Sandbox's fixtures with that many reserved devices on the account,
// cycling through the reservable items, upgrades of its line and new lines.
std::filesystem::path fixturesWithReservations(int count) {
    const auto folder = benchsupport::scratchFolder(("reservation-fixtures-" + std::to_string(count)).c_str());
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const char* items[] = {"QV-PHONE-X-128-BLUE", "QV-PHONE-X-128-BLACK", "QV-PHONE-X-256-BLUE",
                           "QV-PHONE-MINI-64-RED", "QV-TAB-11-128-GRAY"};
    nlohmann::json all = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const std::string item = items[i % 5];
        nlohmann::json entry = {{"uid", 8000 + i},
                                {"itemId", item},
                                {"deviceType", i % 5 == 4 ? "TABLETS" : "PHONES"},
                                {"flow", i % 2 == 0 ? "UPGRADE" : "GROSS_ADD"},
                                {"status", "Reserved"}};
        if (i % 2 == 0) entry["subscriberId"] = "SUB-100000352-01";
        all.push_back(entry);
    }
    std::ofstream(folder / "gateway" / "accounts" / kReservationsBenchAccount / "lumora-reservations.json")
        << nlohmann::json{{"reservations", all}}.dump(2);
    return folder;
}

class ManageReservationBench {
public:
    explicit ManageReservationBench(int reservations)
        : reservations_(reservations),
          world_([reservations] { return fixturesWithReservations(reservations); }, "reservation-bench-resources") {
        if (!world_.signIn(kReservationsBenchWaitSeconds, "autopay1", "test-autopay1-pass")) {
            failure_ = "the sign-in did not complete";
            return;
        }
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            kReservationsBenchAccount, std::nullopt, "I", "R", 1, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        world_.registerStoryboards();
        rizirara::ShoppingEntity::setCampaign(rizirara::ShoppingEntity::Campaign::quorvel);
        screen_ = veltro::ManageReservationViewController::makeScene();
        world_.show(screen_);
        // The first load: every answer is in the response cache from now on.
        if (!waitForRows()) failure_ = "the first page was not built in time: " + state();
    }
    // Why the page cannot be timed (empty when it can).
    const std::string& failure() const { return failure_; }
    // One load pass to a device row per reservation, then one frame.
    bool loadAndDraw() {
        earlier_ = firstRow();
        screen_->presenter()->presentScene();
        if (!waitForRows()) return false;
        world_.draw();
        return true;
    }
    std::size_t requests() const { return world_.requests(); }
    std::string state() const {
        return "rows " + std::to_string(deviceRows()) + " of " + std::to_string(reservations_);
    }

private:
    std::size_t deviceRows() const {
        std::size_t rows = 0;
        for (const auto& section : screen_->tableViewManager()->data()) {
            for (const auto& item : section.listRowItems) rows += std::dynamic_pointer_cast<veltro::DeviceCellItem>(item) != nullptr;
        }
        return rows;
    }
    std::shared_ptr<veltroui::ListRowItem> firstRow() const {
        const auto data = screen_->tableViewManager()->data();
        return data.empty() || data.front().listRowItems.empty() ? nullptr : data.front().listRowItems.front();
    }
    bool waitForRows() {
        return world_.loop().runUntil(
            [&] { return deviceRows() == static_cast<std::size_t>(reservations_) && firstRow() != earlier_; },
            kReservationsBenchWaitSeconds);
    }

    int reservations_;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::ManageReservationViewController> screen_;
    std::shared_ptr<veltroui::ListRowItem> earlier_;
    std::string failure_;
};

void BM_ManageReservationFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the account of 5 reservations (per-reservation time)");
    const int reservations = static_cast<int>(state.range(0));
    ManageReservationBench bench(reservations);
    if (!bench.failure().empty()) {
        state.SkipWithError(bench.failure().c_str());
        return;
    }
    const auto before = bench.requests();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!bench.loadAndDraw()) {
            state.SkipWithError(("the page was not built in time: " + bench.state()).c_str());
            return;
        }
        total += benchsupport::nanosSince(start);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["page_ns"] = total / n;
    state.counters["per_reservation_ns"] = total / n / reservations;
    state.counters["requests_per_load"] = static_cast<double>(bench.requests() - before) / n;
}
BENCHMARK(BM_ManageReservationFromCachedAnswers)->Arg(5)->Arg(50)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("reservation-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
