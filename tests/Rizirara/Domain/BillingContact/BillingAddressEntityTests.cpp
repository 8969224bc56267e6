/*
 * Checks the billing address and the contact that holds one, both decoded from JSON and encoded
 * back. The two ways of making an object differ: one built in code gets a default country and no
 * address type, while a decoded one keeps the country unset and always has a type. Tables of small
 * changes to a valid body show which members are required, which may be null and which wrong types
 * reject the record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace billing_address_entity_tests {

using nlohmann::json;
using AddressType = BillingAddressEntity::AddressType;
using UpdateType = BillingAddressEntity::AddressUpdateType;

// Leaves out the country on purpose, so a default filled in while decoding would show up in the
// encoding tests.
json address() {
    return {{"address1", "1 Main"}, {"city", "Springfield"}, {"state", "IL"}, {"zip", "62701"}};
}

// Gives a null pointer for a rejected body; tests that dereference the result directly rely on a
// body that decodes.
std::shared_ptr<BillingAddressEntity> decodeAddress(const json& body) {
    return veltro::BaseEntity::parse<BillingAddressEntity>(body.dump());
}

TEST(BillingAddressEntity, RequiredAndOptionalMembers) {
    struct Row {
        const char* name;
        // Edits a fresh copy of the valid body, so a row states only how it differs from it.
        std::function<void(json&)> change;
        bool decodes;
    };
    // Confidence must be a whole number: 90.5, true and "90" all reject the address. The update
    // type is the exception among the optional members, as even an array there leaves the address
    // decodable.
    const std::vector<Row> rows = {
        {"the four required texts", [](json&) {}, true},
        {"every optional member null", [](json& b) {
             // For these ten keys null has to be as good as absence; the four required texts do
             // not allow it.
             for (const char* key : {"attention", "address2", "urbanization", "zip4Code", "country", "addressId",
                                     "addressType", "subscribers", "addressUpdateType", "confidence"}) {
                 b[key] = nullptr;
             }
         }, true},
        {"missing state", [](json& b) { b.erase("state"); }, false},
        {"null zip", [](json& b) { b["zip"] = nullptr; }, false},
        {"numeric zip", [](json& b) { b["zip"] = 62701; }, false},
        {"numeric address2", [](json& b) { b["address2"] = 2; }, false},
        {"address type not text", [](json& b) { b["addressType"] = true; }, false},
        {"subscriber id not text", [](json& b) { b["subscribers"] = json::array({"S1", 2}); }, false},
        {"confidence as text", [](json& b) { b["confidence"] = "90"; }, false},
        {"confidence as fraction", [](json& b) { b["confidence"] = 90.5; }, false},
        {"confidence as Boolean", [](json& b) { b["confidence"] = true; }, false},
        {"update type never fails", [](json& b) { b["addressUpdateType"] = json::array(); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto body = address();
        row.change(body);
        EXPECT_EQ(decodeAddress(body) != nullptr, row.decodes);
    }
}

TEST(BillingAddressEntity, CodesOfTheTwoKinds) {
    // Codes are case-sensitive: "P" is a postal box and "p" is other. Null also gives other
    // instead of an unset type.
    const std::vector<std::pair<json, AddressType>> types = {
        {"M", AddressType::military}, {"R", AddressType::rural},   {"P", AddressType::postalBox},
        {"S", AddressType::street},   {"F", AddressType::foreign}, {"p", AddressType::other},
        {"X", AddressType::other},    {nullptr, AddressType::other}};
    for (const auto& [code, type] : types) {
        SCOPED_TRACE(code.dump());
        auto body = address();
        body["addressType"] = code;
        EXPECT_EQ(decodeAddress(body)->addressType, type);
    }
    // A missing code gives the same result as a null one.
    EXPECT_EQ(decodeAddress(address())->addressType, AddressType::other);

    // Unlike the address type, an update type has no catch-all value: "a" and 7 both leave it
    // unset.
    const std::vector<std::pair<json, std::optional<UpdateType>>> updates = {
        {"M", UpdateType::applyToSpecifiedSubscribers}, {"O", UpdateType::applyToBillingAddressOnly},
        {"A", UpdateType::applyToAllSubscribers},       {"a", std::nullopt},
        {7, std::nullopt}};
    for (const auto& [code, update] : updates) {
        SCOPED_TRACE(code.dump());
        auto body = address();
        body["addressUpdateType"] = code;
        EXPECT_EQ(decodeAddress(body)->addressUpdateType, update);
    }
}

TEST(BillingAddressEntity, EncodesPresentMembersOnly) {
    // The constructor supplies the country, which is why "USA" appears in the body though no
    // argument names it. The members passed as nullopt are left out, not written as null.
    BillingAddressEntity built(std::nullopt, "1 Main", std::nullopt, "Springfield", std::nullopt, "IL", "62701");
    EXPECT_EQ(built.encode(), (json{{"address1", "1 Main"}, {"city", "Springfield"}, {"state", "IL"},
                                    {"zip", "62701"}, {"country", "USA"}}));
    // The type stays unset for an address built in code, whereas decoding a body without one
    // yields other.
    EXPECT_EQ(built.addressType, std::nullopt);

    auto body = address();
    // The round trip must return the very same body: the empty subscriber list is written as an
    // empty array, both codes return as their letters, and no country is added.
    body["addressType"] = "S";
    body["subscribers"] = json::array();
    body["addressUpdateType"] = "M";
    body["confidence"] = 80;
    auto decoded = decodeAddress(body);
    ASSERT_NE(decoded, nullptr);
    auto expected = body;
    EXPECT_EQ(decoded->encode(), expected);

    // Keys are matched exactly, and a code that matches no kind is written back as "other".
    body = address();
    // These two keys are spelt like the C++ members, but the JSON keys are "zip4Code" and
    // "addressId", so both values are ignored and neither is written back.
    body["zipFourCode"] = "1234";
    body["addressID"] = "A1";
    body["addressType"] = "p";
    decoded = decodeAddress(body);
    ASSERT_NE(decoded, nullptr);
    EXPECT_FALSE(decoded->zipFourCode);
    EXPECT_FALSE(decoded->addressID);
    EXPECT_EQ(decoded->encode(), (json{{"address1", "1 Main"}, {"city", "Springfield"}, {"state", "IL"},
                                       {"zip", "62701"}, {"addressType", "other"}}));
}

TEST(BillingContactEntity, EncodesWhatTheInitialiserGives) {
    auto home = std::make_shared<BillingAddressEntity>(std::nullopt, "1 Main", std::nullopt, "Springfield",
                                                       std::nullopt, "IL", "62701");
    // The nested address is expected exactly as it encodes on its own, so the contact may add
    // nothing to it.
    const json homeBody = home->encode();
    // Unset names and id are left out, but an empty phone number and a false forceUpdate are still
    // written. A contact built in code writes no subscriber count.
    EXPECT_EQ(BillingContactEntity(std::nullopt, std::nullopt, std::nullopt, home, "", false).encode(),
              (json{{"address", homeBody}, {"phoneNumber", ""}, {"forceUpdate", false}}));
    EXPECT_EQ(BillingContactEntity("C1", "Alex", "Kim", home, "5555550100", true).encode(),
              (json{{"id", "C1"}, {"firstName", "Alex"}, {"lastName", "Kim"}, {"address", homeBody},
                    {"phoneNumber", "5555550100"}, {"forceUpdate", true}}));

    // A decoded contact writes the count it was given, and an empty phone number for a null one.
    const json answer = {{"address", address()}, {"phoneNumber", nullptr},
                         {"subscriberCountNotMatchingBillingAddress", 2}};
    auto decoded = veltro::BaseEntity::parse<BillingContactEntity>(answer.dump());
    ASSERT_NE(decoded, nullptr);
    const json written = decoded->encode();
    // Reading through value() with a null default makes a missing key fail the comparison instead
    // of throwing.
    EXPECT_EQ(written.value("phoneNumber", json()), "");
    EXPECT_EQ(written.value("subscriberCountNotMatchingBillingAddress", json()), 2);
    // The flag belongs to contacts built in code; a decoded one leaves it out of its body.
    EXPECT_FALSE(written.contains("forceUpdate"));
}

TEST(BillingContactEntity, DecodingRules) {
    // The phone number, last name and id are absent here and the contact must still decode. A
    // count of 0 is a real value, while a missing count is rejected further down.
    const json contact = {{"firstName", "Alex"},
                          {"address", address()},
                          {"subscriberCountNotMatchingBillingAddress", 0}};
    auto decoded = veltro::BaseEntity::parse<BillingContactEntity>(contact.dump());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->phoneNumber, "");
    EXPECT_EQ(decoded->address->zip, "62701");
    EXPECT_EQ(decoded->subscriberCountNotMatchingBillingAddress, 0);

    struct Row {
        const char* name;
        std::function<void(json&)> change;
    };
    // An address that fails its own rules takes the whole contact with it, as the row without a
    // city shows.
    const std::vector<Row> rejected = {
        {"no address", [](json& b) { b.erase("address"); }},
        {"address without city", [](json& b) { b["address"].erase("city"); }},
        {"no count", [](json& b) { b.erase("subscriberCountNotMatchingBillingAddress"); }},
        {"phone number as number", [](json& b) { b["phoneNumber"] = 5555550100; }},
    };
    for (const auto& row : rejected) {
        SCOPED_TRACE(row.name);
        // Copying the contact for every row keeps one row's change out of the next.
        auto body = contact;
        row.change(body);
        EXPECT_EQ(veltro::BaseEntity::parse<BillingContactEntity>(body.dump()), nullptr);
    }
}

} // namespace billing_address_entity_tests
} // namespace rizirara
