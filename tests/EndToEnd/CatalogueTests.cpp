/*
 * Browses the catalogue through the sales interactors against the Sandbox: device lists, products,
 * items, contracts and the services offered with them. The choices pass through the shared
 * ShoppingEntity, since services() takes no arguments and answers for the item and contract stored
 * there. A test therefore starts a shopping flow, loads an item and chooses a contract before it
 * asks for services. A second fixture adds hundreds of phones to the content, to show that a very
 * large request comes back complete and in order.
 */
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Services/SalesServicesInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace veltro::testing {
namespace catalogue_tests {

using rizirara::DeviceListEntity;
using rizirara::LookupServiceEntity;
using rizirara::NewDeviceInteractorImpl;
using rizirara::SalesDevicesEntity;
using rizirara::SalesItemEntity;
using rizirara::SalesProductEntity;
using rizirara::SalesServicesInteractorImpl;
using rizirara::ShoppingEntity;
using Services = std::vector<std::shared_ptr<LookupServiceEntity>>;

// Both the requests and choose() use this one item, so a record passed to choose() has to contain
// it.
constexpr const char* kItem = "ITEM-TP13-128-MID";

// Account 100000001's device session browses the shop's catalogue through the Sandbox.
class Catalogue : public DeviceSessionEndToEnd {
protected:
    void TearDown() override {
        // The shopping session is shared by the process; a contract left in it would decide which
        // services the next test is offered.
        ShoppingEntity::shared()->clear();
        DeviceSessionEndToEnd::TearDown();
    }

    // For items that must exist: a failed request is reported here as a test failure. Tests that
    // expect a refusal call the interactor themselves.
    std::shared_ptr<SalesItemEntity> item(const std::string& id) {
        Outcome<std::shared_ptr<SalesItemEntity>> outcome;
        NewDeviceInteractorImpl().getLookupItem(id, "", true, outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        EXPECT_TRUE(outcome.value) << outcome.code();
        return outcome.value.value_or(nullptr);
    }

    // Returns the whole outcome, so a test can tell an empty offer, which is a value, from a
    // refusal, which is an error.
    Outcome<Services> services() {
        Outcome<Services> outcome;
        SalesServicesInteractorImpl().getLookUpServices(outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        return outcome;
    }

    std::vector<std::string> groupsOf(ShoppingEntity::DeviceType type, const std::string& filter) {
        Outcome<std::shared_ptr<DeviceListEntity>> outcome;
        NewDeviceInteractorImpl().getDevices(type, filter, outcome.receive(), outcome.fail(), nullptr);
        waitFor(outcome);
        std::vector<std::string> ids;
        // Needs a value, a non-null entity and a list in it. If one is missing the result is
        // empty, and the comparison with the expected groups fails. The groups keep the order of
        // the answer.
        if (outcome.value && *outcome.value && (*outcome.value)->devices) {
            for (const auto& group : *(*outcome.value)->devices) ids.push_back(group.groupID);
        }
        return ids;
    }

    // Chooses the item's pricing of that contract.
    void choose(const SalesItemEntity& record, const std::string& contractId) {
        auto chosen = record.deviceDetails.getItem(kItem);
        ASSERT_TRUE(chosen);
        for (const auto& pricing : chosen->contractPricings) {
            if (pricing.contractInfo.contractID == contractId) {
                // Item and contract are set together, because the services are refused when the
                // contract belongs to another item.
                ShoppingEntity::shared()->itemId = kItem;
                ShoppingEntity::shared()->contractPricing = pricing;
                return;
            }
        }
        // Ends choose() only. The calling test goes on with whatever contract was stored before,
        // and is marked as failed.
        FAIL() << "no pricing " << contractId;
    }
};

TEST_F(Catalogue, BrowseDevicesForAnUpgrade) {
    ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);

    Outcome<std::shared_ptr<SalesDevicesEntity>> top;
    NewDeviceInteractorImpl().getLookupDevices("IOS", top.receive(), top.fail(), nullptr);
    waitFor(top);
    ASSERT_TRUE(top.value && *top.value) << top.code();
    EXPECT_EQ((*top.value)->devices.count("GROUP-TP13"), 1u);
    EXPECT_EQ((*top.value)->devices.at("GROUP-TP13")->defaultProductId, "DEV-TP13-128");

    EXPECT_EQ(groupsOf(ShoppingEntity::DeviceType::phones, "all"),
              (std::vector<std::string>{"GROUP-TP12", "GROUP-TP13"}));
    // The filter also takes a phone's name and narrows the two groups to one. The new-line test
    // passes a name in lower case and gets its match too, so case does not count.
    EXPECT_EQ(groupsOf(ShoppingEntity::DeviceType::phones, "Testphone 13"), std::vector<std::string>{"GROUP-TP13"});
    EXPECT_EQ(groupsOf(ShoppingEntity::DeviceType::watch, "all"), std::vector<std::string>{"GROUP-TW3"});

    Outcome<std::shared_ptr<SalesProductEntity>> product;
    NewDeviceInteractorImpl().getLookupProducts(kItem, true, product.receive(), product.fail(), nullptr);
    waitFor(product);
    ASSERT_TRUE(product.value && *product.value) << product.code();
    EXPECT_EQ((*product.value)->productId, "DEV-TP13-128");
    EXPECT_EQ((*product.value)->items, (std::vector<std::string>{kItem, "ITEM-TP13-128-SKY"}));

    auto record = item(kItem);
    ASSERT_TRUE(record);
    // The record of one item also brings the other products of its group, here two in all.
    const auto sizes = record->deviceDetails.allProducts.size();
    EXPECT_EQ(sizes, 2u);
    // Promotions hang on the contract, not on the item, so they are asked for by the contract's
    // ID.
    auto financed = record->getPromotions("ITEM-TP13-128-MID-FIN24");
    ASSERT_EQ(financed.size(), 1u);
    EXPECT_TRUE(*financed[0]->isMAC);
    choose(*record, "ITEM-TP13-128-MID-FIN24");
    // The price comes from the pricing that choose() copied into the session, so this also shows
    // that the right contract was found.
    EXPECT_DOUBLE_EQ(ShoppingEntity::shared()->contractPricing->finalMonthlyPayment, 33.34);

    auto offered = services();
    ASSERT_TRUE(offered.value) << offered.code();
    ASSERT_EQ(offered.value->size(), 2u);
    // Checks the order as well as the content: CPXPLUS has to come before CPXBASIC.
    EXPECT_EQ(SalesServicesInteractorImpl().getTopSellingSOCSKU(*offered.value),
              (std::vector<std::string>{"CPXPLUS", "CPXBASIC"}));
    EXPECT_TRUE(offered.value->at(0)->preselect);

    // Bought outright, the device comes without services.
    choose(*record, "ITEM-TP13-128-MID-FULL");
    auto none = services();
    // Having no services to offer is a success with an empty list, not an error.
    ASSERT_TRUE(none.value) << none.code();
    EXPECT_TRUE(none.value->empty());
}

TEST_F(Catalogue, BrowseDevicesForANewLine) {
    ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd);
    EXPECT_EQ(groupsOf(ShoppingEntity::DeviceType::phones, "testphone 12"), std::vector<std::string>{"GROUP-TP12"});
    auto record = item(kItem);
    ASSERT_TRUE(record);
    choose(*record, "ITEM-TP13-128-MID-FIN36");
    // The trade-in condition travels with the chosen contract into the session.
    EXPECT_TRUE(ShoppingEntity::shared()->contractPricing->contractInfo.tradeInRequired);
    ShoppingEntity::shared()->planID = "PLAN-UNL-PLUS";
    auto offered = services();
    ASSERT_TRUE(offered.value) << offered.code();
    EXPECT_EQ(offered.value->size(), 2u);

    // A contract of another item is refused with the sales error body.
    auto other = item("ITEM-TP12-256-BLK");
    ASSERT_TRUE(other);
    // Replaces only the contract. The session still holds kItem, so item and contract no longer
    // match, and that mismatch is what gets refused.
    ShoppingEntity::shared()->contractPricing =
        other->deviceDetails.product.item.contractPricings.at(0);
    auto refused = services();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.code(), "CONTRACT_NOT_FOUND");
    EXPECT_EQ(refused.error->statusCode, 404);

    // Calls the interactor directly, because item() would count the expected error as a failure of
    // the test.
    Outcome<std::shared_ptr<SalesItemEntity>> unknown;
    NewDeviceInteractorImpl().getLookupItem("ITEM-NONE", "", true, unknown.receive(), unknown.fail(), nullptr);
    waitFor(unknown);
    ASSERT_TRUE(unknown.error);
    EXPECT_EQ(unknown.code(), "ITEM_NOT_FOUND");
}

TEST_F(Catalogue, AnotherAccountIsRefused) {
    ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd);
    // Puts another account's data into the session after the start-up has finished, so the request
    // is made for an account the session was not opened for. The item exists, so the 403 can only
    // be about the account.
    SessionRepository::sharedInstance()->setMagAccountData(
        AccountData("100000002", std::nullopt, "I", "R", 1, AccountRoleType::account_owner,
                    AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    Outcome<std::shared_ptr<SalesItemEntity>> outcome;
    NewDeviceInteractorImpl().getLookupItem(kItem, "", true, outcome.receive(), outcome.fail(), nullptr);
    waitFor(outcome);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->statusCode, 403);
}

// The Sandbox's catalogue content with 600 more phones, each a group of its own.
class CatalogueOfManyPhones : public SandboxEndToEnd {
protected:
    static constexpr int kPhones = 600;
    // The number is padded to four digits: phone(7) gives ITEM-WALL-0007. The fixture, the request
    // and the expected image path all use this function and so cannot drift apart. The 14
    // characters and the closing zero fit easily in the buffer.
    static std::string phone(int i) {
        char id[32];
        std::snprintf(id, sizeof id, "ITEM-WALL-%04d", i);
        return id;
    }
    sandbox::SandboxOptions sandboxOptions() const override {
        // The phones are appended to the groups already in the file, so the Sandbox's own devices
        // remain and the request has to pick out the wall's phones.
        return changedFixtures("many-phones-fixtures", "salescontent/en/devices.json", [](nlohmann::json& groups) {
            for (int i = 0; i < kPhones; ++i) {
                // Not padded, unlike the item's ID: phone 7 is ITEM-WALL-0007 in group GRP-WALL-7.
                const std::string n = std::to_string(i);
                // The braces decide the JSON: a list of pairs that start with a string becomes an
                // object, and one more level around it makes an array. Here deviceDetails and
                // skuColorData are each an array of one object, so a level added or dropped
                // changes the shape the content is read with.
                groups.push_back(
                    {{"groupId", "GRP-WALL-" + n},
                     {"groupName", "Wallphone " + n},
                     {"reviewcount", "40"},
                     {"averagerating", "4.2"},
                     {"deviceDetails",
                      {{{"deviceId", "DEV-WALL-" + n},
                        {"skuColorData",
                         {{{"ensembleId", phone(i)}, {"color", "Black"}, {"skuImagePath", "/content/dam/veltro/devices/" + phone(i)}}}}}}}});
            }
        });
    }
};

// The content of a wall of 600 phones (a link far longer than a server
// takes) comes whole, in the order asked, with the properties the wall asks for.
TEST_F(CatalogueOfManyPhones, AWallOfSixHundredPhonesGetsTheContentOfEveryPhone) {
    using Filters = rizirara::DevicesContentEntity::Filters;
    std::vector<std::string> ids;
    // At 14 characters each, the 600 IDs come to 8,400 characters before any separator. Their
    // ascending order is the order the answer is checked against.
    for (int i = 0; i < kPhones; ++i) ids.push_back(phone(i));
    Outcome<std::shared_ptr<rizirara::DevicesContentEntity>> content;
    rizirara::SalesContentInteractorImpl().getDevicesContent({Filters::ensembleID, Filters::imagePath}, ids,
                                                             content.receive(), content.fail(), nullptr);
    // Several reads of a large catalogue: a slow, shared machine takes a while.
    waitFor(content, 120);
    ASSERT_TRUE(content.value && *content.value) << content.code() << " " << (content.error ? content.error->statusCode : 0);
    const auto& groups = (*content.value)->devices();
    // Stops the test on a wrong count, since the loop indexes groups up to kPhones. An exact 600
    // also shows that no part was returned twice and no other device slipped in.
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(kPhones));
    for (int i = 0; i < kPhones; ++i) {
        EXPECT_EQ(groups[i].groupID, "GRP-WALL-" + std::to_string(i));
        // Looks the phone up by its own ID, so both the position of the group and the search by
        // item are tested.
        const auto item = (*content.value)->getItem(phone(i));
        ASSERT_TRUE(item) << phone(i);
        EXPECT_EQ(item->skuImagePath, "/content/dam/veltro/devices/" + phone(i));
        EXPECT_FALSE(item->color);  // the filters leave it out
    }
}

} // namespace catalogue_tests
} // namespace veltro::testing
