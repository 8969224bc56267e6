/*
 * Checks the shipping choice that is sent for a cart and the list of methods it is picked from.
 * ShippingEntity reads leniently, losing a bad member instead of failing, and its flag for an
 * alterable address decides whether the address goes into the body. ShippingOptionsEntity needs
 * its flag and its list, but keeps a null in place of a method it can't read, so positions match
 * the answer. Key order and bytes are fixed as well, since the body is compared as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingOptionsEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"

namespace rizirara::testing {
namespace shipping_entities_tests {

using nlohmann::json;

const json kAddress = {{"address1", "1 Main St"}, {"city", "Springfield"}, {"state", "MO"}, {"zip", "65801"}};

TEST(ShippingEntity, ReadsAnyObjectAndWritesTheAddressOnlyWhenItMayChange) {
    // Even an empty object gives an entity. Its missing code is written as null, while the missing
    // address has no key.
    auto empty = ShippingEntity::fromData("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(json(empty->postDictionary()), (json{{"code", nullptr}}));
    EXPECT_FALSE(ShippingEntity::fromData("[1]"));

    // The flag in this body is not taken over: it stays unset after reading, and an unset flag
    // lets the address be written.
    auto read = ShippingEntity::fromData(
        json{{"code", "STD"}, {"alternateShippingAddress", kAddress}, {"isShippingAddressAlterable", false}}.dump());
    ASSERT_TRUE(read && read->alternateShippingAddress);
    EXPECT_FALSE(read->isShippingAddressAlterable);
    EXPECT_EQ(json(read->postDictionary()), (json{{"code", "STD"}, {"alternateShippingAddress", kAddress}}));
    // The flag has three states. Unset and true both write the address; an explicit false leaves
    // it out.
    read->isShippingAddressAlterable = true;
    EXPECT_TRUE(read->postDictionary().contains("alternateShippingAddress"));
    read->isShippingAddressAlterable = false;
    EXPECT_EQ(json(read->postDictionary()), (json{{"code", "STD"}}));

    // Neither member has the right type, yet the entity exists and merely lacks a code.
    EXPECT_FALSE(ShippingEntity::fromData(json{{"code", 3}, {"alternateShippingAddress", "x"}}.dump())->code);
}

TEST(ShippingEntity, TheBodyAndItsAddressKeepTheirKeyOrder) {
    // Holds an address and its exact text, which is used twice: alone and nested in the shipping
    // body.
    struct Row {
        std::shared_ptr<AddressEntity> address;
        std::string bytes;
    };
    const Row rows[] = {
        {std::make_shared<AddressEntity>("1 Main St", "Apt 4", "URB", "00901", "San Juan", "PR"),
         R"({"address1":"1 Main St","address2":"Apt 4","urbanization":"URB","zip":"00901","city":"San Juan",)"
         R"("state":"PR"})"},
        // Empty optional lines are left out; the required ones stay, even when empty.
        {std::make_shared<AddressEntity>("1 Main St", "", std::nullopt, "65801", "", "MO"),
         R"({"address1":"1 Main St","zip":"65801","city":"","state":"MO"})"},
    };
    for (const auto& row : rows) {
        // The text is compared, not a json value, because comparing json values would not notice a
        // change in key order.
        EXPECT_EQ(veltro::toData(row.address->postDictionary()), row.bytes);
        EXPECT_EQ(veltro::toData(ShippingEntity("EXP", row.address).postDictionary()),
                  R"({"code":"EXP","alternateShippingAddress":)" + row.bytes + "}");
    }
}

TEST(ShippingEntity, CopiesAndEquality) {
    auto address = std::make_shared<AddressEntity>("1 Main St", std::nullopt, std::nullopt, "65801", "Springfield", "MO");
    ShippingEntity original("STD", address);
    // Set to false so that the check on the copy can tell whether the flag was carried over.
    original.isShippingAddressAlterable = false;
    auto copy = original.copy();
    EXPECT_EQ(copy->code, "STD");
    // Compares pointers: the copy must own a new address, so that changing one does not alter the
    // other.
    EXPECT_NE(copy->alternateShippingAddress, address);
    // The flag on the copy is unset, not false; an optional holding false would make this check
    // fail.
    EXPECT_FALSE(copy->isShippingAddressAlterable);
    auto shared = std::make_shared<ShippingEntity>(original);
    EXPECT_TRUE(copy->isEqual(shared));

    // Without an address an entity is not equal even to itself, so equality can't be used to
    // recognise the same object here.
    auto bare = std::make_shared<ShippingEntity>("STD", nullptr);
    EXPECT_FALSE(bare->isEqual(bare));
    EXPECT_FALSE(copy->isEqual(std::make_shared<ShippingEntity>("EXP", address)));
    // Two missing codes count as equal, in contrast to two missing addresses.
    EXPECT_TRUE(std::make_shared<ShippingEntity>(std::nullopt, address)->isEqual(
        std::make_shared<ShippingEntity>(std::nullopt, address->copy())));
}

TEST(ShippingOptionsEntity, MethodsThatDoNotReadStayAsGaps) {
    // The number 1 is read as true for the flag, and the empty default address is dropped. Of the
    // methods, EXP has no charge and NXT has its charge as text, so both become gaps.
    auto options = ShippingOptionsEntity::fromData(json{
        {"isShippingAddressAlterable", 1},
        {"defaultShippingAddress", json::object()},
        {"shippingOptions",
         {{{"code", "STD"}, {"chargeAmount", 0}, {"isDefaultShippingMethod", true}, {"description", 4}},
          {{"code", "EXP"}},
          {{"code", "NXT"}, {"chargeAmount", "9.99"}},
          {{"code", "SAT"}, {"chargeAmount", 12.5}, {"shippingDuration", "2 days"}}}}}.dump());
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->isShippingAddressAlterable);
    EXPECT_FALSE(options->defaultShippingAddress);
    // Four entries came in and four stay: skipping the gaps would move SAT from index 3 to 1.
    ASSERT_EQ(options->shippingOptions.size(), 4u);
    ASSERT_TRUE(options->shippingOptions[0]);
    // A charge of 0 is a real value, and the method stays readable although its description was a
    // number and is lost.
    EXPECT_EQ(options->shippingOptions[0]->chargeAmount, 0);
    EXPECT_EQ(options->shippingOptions[0]->isDefaultShippingMethod, true);
    EXPECT_FALSE(options->shippingOptions[0]->description);
    EXPECT_FALSE(options->shippingOptions[1]);
    EXPECT_FALSE(options->shippingOptions[2]);
    EXPECT_EQ(options->shippingOptions[3]->chargeAmount, 12.5);
    EXPECT_EQ(options->shippingOptions[3]->shippingDuration, "2 days");

    // The flag and the list are both required, and the text "yes" is no flag. An entry that is not
    // an object at all refuses the answer, unlike an object that does not read, which leaves a
    // gap.
    const struct {
        json body;
        bool reads;
    } cases[] = {
        {{{"isShippingAddressAlterable", false}, {"shippingOptions", json::array()}}, true},
        {{{"isShippingAddressAlterable", false}}, false},
        {{{"isShippingAddressAlterable", "yes"}, {"shippingOptions", json::array()}}, false},
        {{{"isShippingAddressAlterable", true}, {"shippingOptions", {{{"code", "A"}, {"chargeAmount", 1}}, "B"}}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShippingOptionsEntity::fromData(c.body.dump()) != nullptr, c.reads) << c.body.dump();
    }
}

} // namespace shipping_entities_tests
} // namespace rizirara::testing
