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

double lifetimeOf(const CacheEntity& entity, platform::TimePoint created) {
    return std::chrono::duration<double>(*entity.expiryDateTime - created).count();
}

// The configured lifetimes are read once per run, so every row runs in a
// process of its own.
struct LifetimeRow {
    const char* name;
    nlohmann::json configuration;
    ApiType type;
    bool isSales;
    double seconds;
};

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
    EXPECT_DOUBLE_EQ(lifetimeOf(plain, created), 0);

    CacheEntity interval("b", 30.0);
    EXPECT_DOUBLE_EQ(lifetimeOf(interval, created), 30);
    CacheEntity noInterval("c", std::nullopt);
    EXPECT_DOUBLE_EQ(lifetimeOf(noInterval, created), 0);
}

TEST_F(CacheEntityTest, ConfiguredTimesKeepTheValueOfTheirFirstUse) {
    const auto created = clock->now();
    CacheEntity before("a", kNone, ApiType::Mule);
    EXPECT_DOUBLE_EQ(lifetimeOf(before, created), 600);

    // Downloaded after the first use: the gateway time stays, but the content
    // time is read now for the first time.
    configure({{"mule_disk_cache_expiry_time", "120"}, {"aem_disk_cache_expiry_time", "90"}});
    CacheEntity after("b", kNone, ApiType::Mule);
    EXPECT_DOUBLE_EQ(lifetimeOf(after, created), 600);
    CacheEntity content("c", kNone, ApiType::AEM);
    EXPECT_DOUBLE_EQ(lifetimeOf(content, created), 90);
}

TEST_F(CacheEntityTest, ExpiredOnlyStrictlyAfterTheExpiryMoment) {
    CacheEntity entity("a", 10.0);
    EXPECT_FALSE(entity.isExpired());
    clock->advance(10);
    EXPECT_FALSE(entity.isExpired());
    clock->advance(1);
    EXPECT_TRUE(entity.isExpired());

    entity.expiryDateTime.reset();
    EXPECT_FALSE(entity.isExpired());
}

} // namespace cache_entity_tests
} // namespace veltro
