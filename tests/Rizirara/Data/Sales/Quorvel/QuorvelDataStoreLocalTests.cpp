/*
 * Five Quorvel calls are started at once over the local data store and must answer from its
 * documents after the store's delay, with no request reaching the fake network. The repository is
 * real; just the data store under it is swapped. QA mode is shared process state, so the fixture
 * turns it on for the test and off again afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Rizirara/Data/Sales/Quorvel/QuorvelDataStoreLocal.hpp"
#include "Rizirara/Data/Sales/Quorvel/QuorvelRepositoryImpl.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/Rizirara/support/CurrentLine.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace quorvel_data_store_local_tests {

// The reservation calls answered from the framework's own documents, as a QA
// build may use them in place of the gateway.
class QuorvelLocalTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        useAccountAndLine("100000001", "SUB-100000001-02");
        ShoppingEntity::shared()->clear();
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        ShoppingEntity::shared()->setDeviceType(ShoppingEntity::DeviceType::phones);
        veltro::VeltroCommon::shared()->setIsQAMode(true);
    }
    void TearDown() override {
        veltro::VeltroCommon::shared()->setIsQAMode(false);
        ShoppingEntity::shared()->clear();
        DomainTest::TearDown();
    }
};

TEST_F(QuorvelLocalTest, EveryCallAnswersFromItsDocumentTwoSecondsLater) {
    QuorvelRepositoryImpl repository(std::make_shared<QuorvelDataStoreLocal>());
    std::shared_ptr<DeviceListEntity> devices;
    std::shared_ptr<LumoraReservationsEntity> reservations;
    int written = 0;
    int failed = 0;
    auto failure = [&failed](std::shared_ptr<ErrorEntity>) { ++failed; };
    repository.getLumoraDevices([&](auto list) { devices = list; }, failure, nullptr);
    repository.getLumoraReservations([&](auto list) { reservations = list; }, failure, nullptr);
    repository.postLumoraReservations("QV-PHONE-X-128-BLUE", "X", [&] { ++written; }, failure, nullptr);
    repository.putLumoraReservations(7001, "QV-PHONE-X-128-BLUE", "X", [&] { ++written; }, failure, nullptr);
    repository.deleteLumoraReservations(ShoppingEntity::Flow::upgrade, 7001, "QV-TAB-11-128-GRAY", "X",
                                        [&] { ++written; }, failure, nullptr);
    // The clock stops 0.1 s short of the delay, where nothing may have arrived, and then moves 0.2
    // s, so the answers have to land within 0.1 s of DEFAULT_DELAY on either side.
    loop->advance(DataStoreLocal::DEFAULT_DELAY - 0.1);
    EXPECT_FALSE(devices);
    EXPECT_EQ(written, 0);
    loop->advance(0.2);

    EXPECT_EQ(failed, 0);
    ASSERT_TRUE(devices && devices->devices);
    EXPECT_FALSE(devices->devices->empty());
    ASSERT_TRUE(reservations);
    // A wrong size ends the test here, before the element is read by index.
    ASSERT_EQ(reservations->reservations.size(), 1u);
    EXPECT_EQ(reservations->reservations[0].uniqueID, 7001);
    // A write reports success without a value, so one shared counter takes the post, the put and
    // the delete together.
    EXPECT_EQ(written, 3);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace quorvel_data_store_local_tests
} // namespace rizirara::testing
