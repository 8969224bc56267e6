/*
 * Checks the answer of an address validation, a verdict with a list of suggested addresses, and
 * the body that carries a subscriber's address. Decoding is all or nothing, so one incomplete
 * suggestion leaves no answer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/BillingContact/AddressValidationEntity.hpp"
#include "Rizirara/Domain/BillingContact/SubscriberContactEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace address_validation_entity_tests {

using nlohmann::json;

// Holds the four members an address cannot do without; the city can be varied to tell suggestions
// apart.
json address(const char* city = "Springfield") {
    return {{"address1", "1 Main"}, {"city", city}, {"state", "IL"}, {"zip", "62701"}};
}

TEST(AddressValidationEntity, SuggestionsInOrderAndOneBadSuggestionFailsTheAnswer) {
    auto two = veltro::BaseEntity::parse<AddressValidationEntity>(
        json{{"valid", false}, {"suggestions", {address("Springfield"), address("Chatham")}}}.dump());
    ASSERT_TRUE(two);
    EXPECT_FALSE(two->valid);
    ASSERT_EQ(two->addressSuggestions.size(), 2u);
    // The second city shows that the order of the server is kept.
    EXPECT_EQ(two->addressSuggestions[1]->city, "Chatham");

    auto none = veltro::BaseEntity::parse<AddressValidationEntity>(R"({"valid":true,"suggestions":[]})");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->addressSuggestions.empty());

    json broken = address();
    broken.erase("city");
    // The list may be empty, but not missing or null, and the verdict is required too. In the last
    // body a complete suggestion does not save the answer from the broken one after it.
    for (const json& body : {json{{"valid", true}}, json{{"valid", true}, {"suggestions", nullptr}},
                             json{{"suggestions", json::array()}},
                             json{{"valid", true}, {"suggestions", {address(), broken}}}}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<AddressValidationEntity>(body.dump())) << body.dump();
    }
}

TEST(SubscriberContactEntity, EncodesTheAddressAlone) {
    const SubscriberContactEntity contact(std::make_shared<BillingAddressEntity>(
        std::nullopt, "1 Main", std::nullopt, "Springfield", std::nullopt, "IL", "62701"));
    const auto written = json::parse(*veltro::BaseEntity::getJSONData(contact));
    // Exactly one member means that nothing is written beside the address.
    ASSERT_EQ(written.size(), 1u);
    // No country was passed in, so "USA" comes from building the address in code.
    EXPECT_EQ(written["address"]["country"], "USA");
    EXPECT_FALSE(written["address"].contains("addressType"));
}

} // namespace address_validation_entity_tests
} // namespace rizirara
