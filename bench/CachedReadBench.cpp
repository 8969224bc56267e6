// A read of a stored document through the shared cached read, which hands out
// the value its unchanged bytes decoded to before, against the same hit with
// its bytes decoded anew, as every read did before it kept that value.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "bench/BenchSupport.hpp"

namespace {

using benchsupport::Clock;
using benchsupport::nanosSince;
using nlohmann::json;
using rizirara::ActionListEntity;

// An action list of five tabs of twelve rows each, about 19 KB, the size of
// the content server's.
std::string actionListDocument() {
    json tabs = json::array();
    for (const char* tab : {"account", "billing", "usage", "support", "shop"}) {
        json items = json::array();
        for (int i = 0; i < 12; ++i) {
            const std::string id = std::string(tab) + "-row-" + std::to_string(i);
            // Built from the tab and the row number: row 3 of billing gets id "billing-row-3" and
            // actionUri "/billing/billing-row-3". Five tabs of twelve give 60 such rows, no id
            // repeated.
            items.push_back({{"id", id},
                             {"title", "Row " + std::to_string(i) + " of " + tab},
                             {"subtitle", "What the row " + id + " opens, in a sentence"},
                             {"actionType", "internal"},
                             {"actionUri", "/" + std::string(tab) + "/" + id},
                             {"icon", id + "_icon"},
                             {"analyticsId", id},
                             {"userRoles", {"ACCOUNT_OWNER", "ACCOUNT_AUTHORIZED", "DEVICE_USER"}},
                             {"requireLogin", "true"}});
        }
        // json::array states outright that sections is a list holding one object; with bare braces
        // the library would have to infer whether a list or an object is meant.
        tabs.push_back({{"id", tab},
                        {"title", std::string("The ") + tab + " tab"},
                        {"sections", json::array({{{"title", "Manage"}, {"items", items}}})}});
    }
    return json{{"tabs", tabs}}.dump();
}

// Turns a null parse result into an empty optional, so the callers' `!list` test catches a
// document that did not decode. An optional holding a null pointer would pass that test and then
// be dereferenced.
std::optional<std::shared_ptr<ActionListEntity>> decodeActionList(const std::string& body) {
    if (auto list = veltro::BaseEntity::parse<ActionListEntity>(body)) return list;
    return std::nullopt;
}

void BM_CachedDocumentReadVersusDecodingEachHit(benchmark::State& state) {
    state.SetLabel("baseline: the same hit with its bytes decoded anew");
    constexpr int kPairsARound = 16;
    auto loop = platform::TestRunLoop::install();
    const std::string body = actionListDocument();
    // Stored once, ahead of the timing, under the name both ways look up, so neither timed span
    // includes the saving.
    rizirara::GatewayCache::saveMemory(veltro::CacheNames::actionLists, "",
                                       veltro::ConnectionResponse(nullptr, 200, body, json::object()));
    rizirara::CachedGatewayRead<std::shared_ptr<ActionListEntity>> read;
    read.name = veltro::CacheNames::actionLists;
    read.inMemory = true;
    read.sharesDecodedValue = true;
    read.requiresSession = false;
    read.function = "getActionList()";
    // The baseline calls this same function, so both ways share one definition of decoding.
    read.decode = decodeActionList;

    // Stays true once set: a single bad result in any round is still known after the last one.
    bool missed = false;
    auto timedRead = [&] {
        const auto start = Clock::now();
        auto list = read.lookUp();
        benchmark::DoNotOptimize(list);
        // The time is taken before the result is checked and before the list is released, so
        // neither is counted.
        const double spent = nanosSince(start);
        // The order matters: `!list` must come before the dereference. Five is the number of tabs
        // actionListDocument writes.
        missed = missed || !list || (*list)->tabs.size() != 5;
        return spent;
    };
    auto timedDecode = [&] {
        const auto start = Clock::now();
        // Fetching the stored text is timed too, as the baseline stands for a whole hit and not
        // for decoding alone.
        auto stored = rizirara::GatewayCache::loadMemory(veltro::CacheNames::actionLists, "");
        auto list = stored ? decodeActionList(*stored) : std::nullopt;
        benchmark::DoNotOptimize(list);
        const double spent = nanosSince(start);
        missed = missed || !list || (*list)->tabs.size() != 5;
        return spent;
    };
    benchsupport::PairTimer timer;
    benchsupport::RoundRatios rounds;
    benchsupport::runAlternatingRounds(state, kPairsARound, timedRead, timedDecode, timer, rounds);
    if (missed) {
        state.SkipWithError("a read did not give the stored action list");
        return;
    }
    state.counters["document_bytes"] = static_cast<double>(body.size());
    // One iteration holds 16 pairs, so 100 iterations stand for 1,600 reads of each kind; the
    // count given here must be the one the rounds ran with.
    timer.report(state, kPairsARound);
    rounds.report(state);
}
BENCHMARK(BM_CachedDocumentReadVersusDecodingEachHit);

} // namespace
