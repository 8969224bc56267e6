/*
 * Checks how long a cache entry lives and when it counts as expired. An entity takes its lifetime
 * from the server kind, the sales flag and the loaded configuration, or from an interval given
 * directly, and adds it to the current time when it is made. The tests take that moment from the
 * fixture's clock and measure the distance to the expiry, so the clock must not move in between.
 * Configured times are kept after their first use, so configuration has to be loaded before the
 * entity that should follow it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>

#include "CacheFixture.hpp"
#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"

namespace veltro {
namespace cache_entity_tests {

using testing::CacheFixture;
using CacheEntityTest = CacheFixture;

// Needs an entity with an expiry, since the optional is read without a check.
double lifetimeOf(const CacheEntity& entity, platform::TimePoint created) {
    return std::chrono::duration<double>(*entity.expiryDateTime - created).count();
}

// The configured lifetimes are read once per run, so every row runs in a
// process of its own.
struct LifetimeRow {
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    nlohmann::json configuration;
    ApiType type;
    bool isSales;
    double seconds;
};

// GoogleTest finds this by argument lookup and prints the row's name where it would otherwise dump
// its bytes.
void PrintTo(const LifetimeRow& row, std::ostream* os) { *os << row.name; }

class CacheEntityLifetime : public CacheFixture, public ::testing::WithParamInterface<LifetimeRow> {};

TEST_P(CacheEntityLifetime, FollowsTheServerKindTheSalesFlagAndTheConfiguration) {
    const auto& row = GetParam();
    configure(row.configuration);
    const auto created = clock->now();
    CacheEntity entity("body", nlohmann::json{{"ETag", "x"}}, row.type, row.isSales);
    ASSERT_TRUE(entity.expiryDateTime.has_value());
    EXPECT_DOUBLE_EQ(lifetimeOf(entity, created), row.seconds);
    EXPECT_EQ(entity.type, row.type);
    EXPECT_EQ(entity.data, "body");
}

const nlohmann::json kNone = nlohmann::json::object();

// Configured times must be text holding a positive number: "0", "-30" and the bare number 120 all
// fall back to 600 for Mule. Sales entries have keys and defaults of their own, so a general 120
// still leaves them at 300. XRK ignores both and lives 31536000 seconds, which is 365 days.
// Webview uses the Mule key whatever the sales flag, but gets 0 without it. A lifetime of
// 1000000000000000 seconds is cut to 100 such years, 3153600000 seconds.
INSTANTIATE_TEST_SUITE_P(
    Rows, CacheEntityLifetime,
    ::testing::Values(
        LifetimeRow{"MuleConfigured", {{"mule_disk_cache_expiry_time", "120"}}, ApiType::Mule, false, 120},
        LifetimeRow{"MuleDefault", kNone, ApiType::Mule, false, 600},
        LifetimeRow{"MuleZeroFallsBack", {{"mule_disk_cache_expiry_time", "0"}}, ApiType::Mule, false, 600},
        LifetimeRow{"MuleNegativeFallsBack", {{"mule_disk_cache_expiry_time", "-30"}}, ApiType::Mule, false, 600},
        LifetimeRow{"MuleNumberIsNoText", {{"mule_disk_cache_expiry_time", 120}}, ApiType::Mule, false, 600},
        LifetimeRow{"MuleSalesDefault", {{"mule_disk_cache_expiry_time", "120"}}, ApiType::Mule, true, 300},
        LifetimeRow{"MuleSalesConfigured", {{"sales_mule_disk_cache_expiry_time", "45"}}, ApiType::Mule, true, 45},
        LifetimeRow{"AemDefault", kNone, ApiType::AEM, false, 1800},
        LifetimeRow{"AemConfigured", {{"aem_disk_cache_expiry_time", "90"}}, ApiType::AEM, false, 90},
        LifetimeRow{"AemSalesDefault", kNone, ApiType::AEM, true, 600},
        LifetimeRow{"AemSalesConfigured", {{"sales_aem_disk_cache_expiry_time", "75.5"}}, ApiType::AEM, true, 75.5},
        LifetimeRow{"XrkIgnoresSales", {{"sales_mule_disk_cache_expiry_time", "45"}}, ApiType::XRK, true, 31536000},
        LifetimeRow{"OtherKindWithoutFallback", kNone, ApiType::Webview, false, 0},
        LifetimeRow{"OtherKindUsesGatewayTime", {{"mule_disk_cache_expiry_time", "120"}}, ApiType::Webview, true,
                    120},
        LifetimeRow{"HugeLifetimeIsCut", {{"mule_disk_cache_expiry_time", "1000000000000000"}}, ApiType::Mule, false,
                    100 * 31536000.0}),
    [](const ::testing::TestParamInfo<LifetimeRow>& info) { return std::string(info.param.name); });

TEST_F(CacheEntityTest, PlainEntitiesUseTheContentTimeWithoutFallback) {
    const auto created = clock->now();
    CacheEntity plain("a");
    EXPECT_EQ(plain.type, ApiType::Mule);
    // The type is Mule, yet the lifetime is 0 and not Mule's default of 600: an entity made from
    // data alone has no fallback.
    EXPECT_DOUBLE_EQ(lifetimeOf(plain, created), 0);

    CacheEntity interval("b", 30.0);
    EXPECT_DOUBLE_EQ(lifetimeOf(interval, created), 30);
    CacheEntity noInterval("c", std::nullopt);
    EXPECT_DOUBLE_EQ(lifetimeOf(noInterval, created), 0);
}

// As at every launch: the configuration's own cache entry is read (a disk hit
// makes a plain entity) and answers are stored before any document is in
// force. Those uses give the defaults and fix nothing; the times in force at
// the first use after the download are kept for the run.
TEST_F(CacheEntityTest, ConfiguredTimesAreKeptFromTheirFirstUseAfterTheConfigurationLoads) {
    const auto created = clock->now();
    CacheEntity hit("cached configuration", created);
    // A plain entity gets 0 where an AEM one made at the same moment gets the default 1800; once a
    // time is configured, both follow the AEM key and get 90.
    EXPECT_DOUBLE_EQ(lifetimeOf(hit, created), 0);
    EXPECT_DOUBLE_EQ(lifetimeOf(CacheEntity("a", kNone, ApiType::Mule), created), 600);
    EXPECT_DOUBLE_EQ(lifetimeOf(CacheEntity("b", kNone, ApiType::AEM), created), 1800);

    configure({{"mule_disk_cache_expiry_time", "120"}, {"aem_disk_cache_expiry_time", "90"}});
    EXPECT_DOUBLE_EQ(lifetimeOf(CacheEntity("c", kNone, ApiType::Mule), created), 120);
    EXPECT_DOUBLE_EQ(lifetimeOf(CacheEntity("d", kNone, ApiType::AEM), created), 90);
    EXPECT_DOUBLE_EQ(lifetimeOf(CacheEntity("e", created), created), 90);

    // A later document does not change the times of the run.
    configure({{"mule_disk_cache_expiry_time", "30"}, {"aem_disk_cache_expiry_time", "40"}});
    // Still 120 and not 30, because the entity "c" above already fixed the Mule time; "d" did the
    // same for AEM.
    EXPECT_DOUBLE_EQ(lifetimeOf(CacheEntity("f", kNone, ApiType::Mule), created), 120);
    EXPECT_DOUBLE_EQ(lifetimeOf(CacheEntity("g", kNone, ApiType::AEM), created), 90);
}

TEST_F(CacheEntityTest, ExpiredOnlyStrictlyAfterTheExpiryMoment) {
    CacheEntity entity("a", 10.0);
    EXPECT_FALSE(entity.isExpired());
    // Now the clock stands exactly at the expiry, 10 seconds on, and the entry is still good; one
    // second later it is not.
    clock->advance(10);
    EXPECT_FALSE(entity.isExpired());
    clock->advance(1);
    EXPECT_TRUE(entity.isExpired());

    // Without an expiry an entry does not expire, even at a moment when it had just counted as
    // expired.
    entity.expiryDateTime.reset();
    EXPECT_FALSE(entity.isExpired());
}

} // namespace cache_entity_tests
} // namespace veltro
