#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"

namespace kzqtest {
namespace kzq_data_type_configuration_tests {

using namespace kzq;
using nlohmann::json;

class KZQDataTypeConfigurationTest : public KZQTest {};

TEST_F(KZQDataTypeConfigurationTest, DefaultsAndLimitsPerType) {
    struct Case {
        KZQDataType type;
        double collect, send, collectMax, sendMax;
    };
    const Case cases[] = {
        {KZQDataType::locationData, 900, 14400, 86400, 86400},
        {KZQDataType::deviceAndUser, 86400, 86400, 2592000, 2592000},
        {KZQDataType::userActivities, 86400, 86400, 2592000, 2592000},
        {static_cast<KZQDataType>(5), 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        KZQDataTypeConfiguration config(c.type, nullptr);
        EXPECT_EQ(config.collectDataInterval(), c.collect) << kzqDataTypeToString(c.type);
        EXPECT_EQ(config.sendDataInterval(), c.send);
        EXPECT_EQ(config.limitCollectDataIntervalMax(), c.collectMax);
        EXPECT_EQ(config.limitSendDataIntervalMax(), c.sendMax);
        EXPECT_EQ(config.collectionEndpoint(), std::nullopt);
        const std::uint64_t limit = c.collect > 0 ? 10000 : 0;
        EXPECT_EQ(config.maxEventsRecorded(), limit);
        EXPECT_EQ(config.maxEventsBatch(), limit / 10);
    }
}

TEST_F(KZQDataTypeConfigurationTest, DocumentValuesAreForcedIntoBoundsWithOneWarningEach) {
    struct Case {
        json value;
        double stored;
        int warnings;
    };
    const Case cases[] = {
        {"30", 60, 1},        // below the minimum
        {"0.5", 0, 1},        // below one second: collecting off
        {30, 900, 0},         // not a string: the default stays
        {"90000", 86400, 1},  // above the maximum
        {"120s", 120, 0},     // the number at the start counts
        {"soon", 0, 0},       // no number reads 0, already off
    };
    for (const auto& c : cases) {
        LogWatch watch;
        json document = {{"locationCollectDataInterval", c.value}};
        KZQDataTypeConfiguration config(KZQDataType::locationData, &document);
        EXPECT_EQ(config.collectDataInterval(), c.stored) << c.value.dump();
        EXPECT_EQ(watch.count("is out of bounds", KZQLLogLevelWarn), c.warnings) << c.value.dump();
    }
    LogWatch watch;
    json document = {{"locationCollectDataInterval", "30"}};
    KZQDataTypeConfiguration config(KZQDataType::locationData, &document);
    EXPECT_EQ(watch.count("locationData.locationCollectDataInterval is out of bounds (30). Force to 60"), 1);
}

TEST_F(KZQDataTypeConfigurationTest, CountsHaveACapButNoFloor) {
    struct Case {
        const char* value;
        std::uint64_t stored;
        int warnings;
    };
    const Case cases[] = {{"5000", 1000, 1}, {"-5", 1000, 1}, {"0", 0, 0}, {"250", 250, 0}};
    for (const auto& c : cases) {
        LogWatch watch;
        json document = {{"locationMaxEventsBatch", c.value}};
        KZQDataTypeConfiguration config(KZQDataType::locationData, &document);
        EXPECT_EQ(config.maxEventsBatch(), c.stored) << c.value;
        EXPECT_EQ(watch.count("is out of bounds", KZQLLogLevelWarn), c.warnings) << c.value;
    }
}

TEST_F(KZQDataTypeConfigurationTest, EachTypeReadsItsOwnKeys) {
    json document = {{"userDataCollectionEndpoint", "https://collect.veltro.example/user"},
                     {"userDataSendDataInterval", "600"},
                     {"locationSendDataInterval", "700"}};
    KZQDataTypeConfiguration device(KZQDataType::deviceAndUser, &document);
    EXPECT_EQ(device.collectionEndpoint(), "https://collect.veltro.example/user");
    EXPECT_EQ(device.sendDataInterval(), 600);
    KZQDataTypeConfiguration location(KZQDataType::locationData, &document);
    EXPECT_EQ(location.sendDataInterval(), 700);
    EXPECT_EQ(location.collectionEndpoint(), std::nullopt);
}

TEST_F(KZQDataTypeConfigurationTest, EqualityComparesEveryValue) {
    json document = {{"locationCollectionEndpoint", "https://a.example/x"}, {"locationCollectDataInterval", "120"}};
    KZQDataTypeConfiguration one(KZQDataType::locationData, &document);
    KZQDataTypeConfiguration two(KZQDataType::locationData, &document);
    EXPECT_TRUE(one == two);
    EXPECT_EQ(one.hash(), two.hash());
    two.setSendDataInterval(301);
    EXPECT_FALSE(one == two);
    KZQDataTypeConfiguration three(KZQDataType::locationData, &document);
    three.setCollectionEndpoint("https://b.example/x");
    EXPECT_FALSE(one == three);
}

} // namespace kzq_data_type_configuration_tests
} // namespace kzqtest
