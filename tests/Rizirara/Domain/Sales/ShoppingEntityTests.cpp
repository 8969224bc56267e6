/*
 * Checks how the shared shopping session is replaced and edited, and which raw texts its codes
 * accept. Starting a flow or setting a campaign changes what shared() returns, so a pointer taken
 * earlier can refer to a replaced session.
 */
#include <gtest/gtest.h>

#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"

namespace rizirara {
namespace shopping_entity_tests {

using DeviceType = ShoppingEntity::DeviceType;

// The session outlives a single test, so it is cleared on both sides: before, against values left
// by others, and after, so none leak out.
class ShoppingEntityTest : public ::testing::Test {
protected:
    void SetUp() override { ShoppingEntity::shared()->clear(); }
    void TearDown() override { ShoppingEntity::shared()->clear(); }
};

TEST_F(ShoppingEntityTest, StartingKeepsOnlyTheCatalogueChoices) {
    auto session = ShoppingEntity::shared();
    EXPECT_EQ(session->campaign, ShoppingEntity::Campaign::regular);
    EXPECT_TRUE(session->portInIntent);
    EXPECT_FALSE(session->flow || session->deviceType() || session->itemId || session->quorvel);

    // Must come before the filter is set, because setting the device type clears the filter.
    session->setDeviceType(DeviceType::tablets);
    session->filter = "apple";
    session->itemId = "ITEM-1";
    session->portInIntent = false;
    session->quorvel = ShoppingEntity::Quorvel("ITEM-1", 41);
    session->campaign = ShoppingEntity::Campaign::quorvel;
    // Campaign, device type and filter carry over. The item and quorvel are dropped, and
    // portInIntent returns to true although it was set to false.
    ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
    auto started = ShoppingEntity::shared();
    EXPECT_NE(started, session);
    EXPECT_EQ(started->campaign, ShoppingEntity::Campaign::quorvel);
    EXPECT_EQ(started->deviceType(), DeviceType::tablets);
    EXPECT_EQ(started->filter, "apple");
    EXPECT_EQ(started->flow, ShoppingEntity::Flow::upgrade);
    EXPECT_TRUE(started->portInIntent);
    EXPECT_FALSE(started->itemId || started->quorvel);
    // The replaced session keeps its values.
    EXPECT_EQ(session->itemId, "ITEM-1");

    // Changing the campaign keeps the filter but drops the flow chosen above.
    ShoppingEntity::setCampaign(ShoppingEntity::Campaign::preOrder);
    auto campaign = ShoppingEntity::shared();
    EXPECT_EQ(campaign->campaign, ShoppingEntity::Campaign::preOrder);
    EXPECT_EQ(campaign->filter, "apple");
    EXPECT_FALSE(campaign->flow);
}

TEST_F(ShoppingEntityTest, DeviceTypeClearsTheFilterAndServicesAreRemovedByValue) {
    auto session = ShoppingEntity::shared();
    session->filter = "apple";
    session->setDeviceType(DeviceType::phones);
    EXPECT_FALSE(session->filter);
    session->filter = "apple";
    // Setting the same type again still clears the filter; there is no shortcut for an unchanged
    // value.
    session->setDeviceType(DeviceType::phones);
    EXPECT_FALSE(session->filter);

    session->protectionServices = {"P1", "P2", "P1"};
    session->planServices = {"P1"};
    // Both copies of "P1" go, and the equal entry in planServices stays. Removing an absent value
    // changes nothing.
    session->removeService("P1");
    EXPECT_EQ(session->protectionServices, std::vector<std::string>{"P2"});
    session->removeService("absent");
    EXPECT_EQ(session->protectionServices, std::vector<std::string>{"P2"});
    EXPECT_EQ(session->planServices, std::vector<std::string>{"P1"});
}

// Raw texts match exactly, letter case included, and may differ from the enumerator names: watch
// is written "WEARABLES".
TEST(ShoppingEntityCodes, RawValues) {
    EXPECT_EQ(veltro::fromRawValue<ShoppingEntity::Flow>(std::string_view("GROSS_ADD")), ShoppingEntity::Flow::grossAdd);
    EXPECT_FALSE(veltro::fromRawValue<ShoppingEntity::Flow>(std::string_view("upgrade")));
    EXPECT_EQ(veltro::fromRawValue<ShoppingEntity::Campaign>(std::string_view("quorvel")),
              ShoppingEntity::Campaign::quorvel);
    EXPECT_FALSE(veltro::fromRawValue<ShoppingEntity::Campaign>(std::string_view("Quorvel")));
    EXPECT_EQ(veltro::rawValue(ShoppingEntity::PackageType::upgrade), "UPG");
    EXPECT_EQ(veltro::rawValue(DeviceType::watch), "WEARABLES");
}

} // namespace shopping_entity_tests
} // namespace rizirara
