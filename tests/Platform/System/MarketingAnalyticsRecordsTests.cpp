/*
 * Fills the shared MarketingAnalytics instance with far more records than it keeps and checks
 * which ones survive. A table pairs, for each kind, a call that adds a record with one that reads
 * the kept names back, so one loop serves kinds that are stored in different shapes. States,
 * actions and deep links are all read from the same event list, so each of them has to push out
 * what the kind before it left there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/MarketingAnalytics.hpp"

namespace marketing_analytics_records_tests {

using platform::MarketingAnalytics;

struct RecordKind {
    const char* name;
    std::function<void(MarketingAnalytics&, const std::string&)> add;
    std::function<std::vector<std::string>(const MarketingAnalytics&)> read;
};

std::vector<std::string> eventNames(const MarketingAnalytics& sdk) {
    std::vector<std::string> names;
    for (const auto& event : sdk.events()) names.push_back(event.name);
    return names;
}

// A long session (every screen tracks a state, asks for its targeting and
// syncs the visitor) keeps the most recent records of each kind, in order,
// instead of everything since the start.
TEST(MarketingAnalyticsRecords, ALongSessionKeepsOnlyTheMostRecentRecordsOfEachKind) {
    auto loop = platform::TestRunLoop::install();
    const std::vector<RecordKind> kinds = {
        {"states", [](MarketingAnalytics& sdk, const std::string& n) { sdk.trackState(n, {{"page", n}}); }, eventNames},
        {"actions", [](MarketingAnalytics& sdk, const std::string& n) { sdk.trackAction(n, {}); }, eventNames},
        {"deep links", [](MarketingAnalytics& sdk, const std::string& n) { sdk.trackDeepLink(n); }, eventNames},
        {"targeting",
         [](MarketingAnalytics& sdk, const std::string& n) { sdk.retrieveLocationContent({{n, "", nullptr}}); },
         [](const MarketingAnalytics& sdk) { return sdk.targetingRequests(); }},
        {"synced identifiers", [](MarketingAnalytics& sdk, const std::string& n) { sdk.syncIdentifier("id", n, true); },
         [](const MarketingAnalytics& sdk) {
             // Each entry starts with "id" and one separator, so dropping three characters leaves
             // the name that was added.
             std::vector<std::string> ids;
             for (const auto& synced : sdk.syncedIdentifiers()) ids.push_back(synced.substr(3));
             return ids;
         }},
    };
    // The extra 7 keeps the total off a multiple of the limit: with a limit of 100, 307 records
    // would be made and numbers 207 to 306 must remain.
    constexpr std::size_t kMade = MarketingAnalytics::kKeptRecords * 3 + 7;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto& sdk = MarketingAnalytics::shared();
        for (std::size_t i = 0; i < kMade; ++i) kind.add(sdk, std::string(kind.name) + " " + std::to_string(i));
        loop->runUntilIdle();
        const auto kept = kind.read(sdk);
        // A wrong count ends the test here, because front() and back() below need a list that is
        // not empty.
        ASSERT_EQ(kept.size(), MarketingAnalytics::kKeptRecords);
        EXPECT_EQ(kept.front(), std::string(kind.name) + " " + std::to_string(kMade - MarketingAnalytics::kKeptRecords));
        EXPECT_EQ(kept.back(), std::string(kind.name) + " " + std::to_string(kMade - 1));
    }
}

} // namespace marketing_analytics_records_tests
