/*
 * Checks the personal information of a cart in two records that share name, contact and address
 * but differ in strictness. PersonalInfoEntity needs the name and contact objects when it is
 * parsed and simply lacks an address it can't read, while SalesContactEntity refuses the body if
 * one of the three is missing or unreadable. The writing tests fix which keys are sent and in what
 * order. The equality tests fix what counts as a change by the customer, with dashes in the phone
 * number as the one difference that is overlooked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesContactEntity.hpp"

namespace rizirara::testing {
namespace personal_info_entity_tests {

using nlohmann::json;

// Complete and readable as it stands; the tests copy it and erase the zip code to get an address
// that does not read.
const json kAddress = {{"address1", "1 Main St"}, {"city", "Springfield"}, {"state", "MO"}, {"zip", "65801"}};

std::shared_ptr<PersonalInfoEntity> read(const json& body) { return PersonalInfoEntity::parse(body.dump()); }

TEST(PersonalInfoEntity, NeedsNameAndContactObjectsButNeverFailsOnTheAddress) {
    // Members inside the two objects are optional: the missing last name becomes empty text, not a
    // refusal.
    auto partial = read({{"name", {{"firstName", "Ada"}}}, {"contact", {{"phone", "555"}, {"email", "a@b.c"}}}});
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->name.firstName, "Ada");
    EXPECT_EQ(partial->name.lastName, "");
    EXPECT_EQ(partial->contact->email, "a@b.c");
    EXPECT_FALSE(partial->address);

    // A valid address can't make up for the missing contact object, and a name given as plain text
    // does not count as an object.
    EXPECT_FALSE(read({{"name", {{"firstName", "Ada"}}}, {"address", kAddress}}));
    EXPECT_FALSE(read({{"name", "Ada"}, {"contact", json::object()}}));
    EXPECT_FALSE(PersonalInfoEntity::parse("[]"));

    json noZip = kAddress;
    noZip.erase("zip");
    // Reads the address straight off the result, so the record itself must still be there; just
    // the address is gone.
    EXPECT_FALSE(read({{"name", json::object()}, {"contact", json::object()}, {"address", noZip}})->address);
    // A phone number sent as a number reads as empty text, and the contact is kept.
    auto full = read({{"name", json::object()}, {"contact", {{"phone", 5}}}, {"address", kAddress}});
    ASSERT_TRUE(full && full->address);
    EXPECT_EQ(full->address->city, "Springfield");
    EXPECT_EQ(full->contact->phone, "");
}

// Where the section's record leaves a missing contact or address out, the
// contact record has none: each of the three missing or unreadable gives no record.
TEST(SalesContactEntity, NeedsAllThreeMembersAndAnAddressThatReads) {
    const json name = {{"firstName", "Ada"}, {"lastName", "King"}};
    const json contact = {{"phone", "555-010-0100"}, {"email", "ada@example.com"}};
    auto full = SalesContactEntity::fromDictionary({{"name", name}, {"contact", contact}, {"address", kAddress}});
    ASSERT_TRUE(full && full->address);
    EXPECT_EQ(full->name.lastName, "King");
    EXPECT_EQ(full->contact.email, "ada@example.com");
    EXPECT_EQ(full->address->zip, "65801");

    json noZip = kAddress;
    noZip.erase("zip");
    // In each row the members not named are good ones, so the refusal can be put down to a single
    // cause.
    const struct {
        const char* what;
        json body;
    } refused[] = {
        {"no address", {{"name", name}, {"contact", contact}}},
        {"an address that does not read", {{"name", name}, {"contact", contact}, {"address", noZip}}},
        {"an address that is not an object", {{"name", name}, {"contact", contact}, {"address", "1 Main St"}}},
        {"no contact", {{"name", name}, {"address", kAddress}}},
        {"a name that is not an object", {{"name", "Ada"}, {"contact", contact}, {"address", kAddress}}},
    };
    for (const auto& entry : refused) {
        EXPECT_FALSE(SalesContactEntity::fromDictionary(entry.body)) << entry.what;
    }
}

TEST(PersonalInfoEntity, BodyCarriesOnlyWhatIsPresent) {
    // A contact and an address that are not given have no key in the body, while an empty last
    // name is still written.
    PersonalInfoEntity nameOnly(SalesCustomerName{"Ada", ""});
    // Comparing as json ignores the order of keys, because the library's default object keeps them
    // sorted. The order is checked on the text further down.
    EXPECT_EQ(json(nameOnly.postDictionary()), (json{{"name", {{"firstName", "Ada"}, {"lastName", ""}}}}));

    // The address has an empty second line, which must be missing from the text below.
    PersonalInfoEntity full(SalesCustomerName{"Ada", "Lovelace"}, SalesCustomerContact{"555", "a@b.c"},
                            std::make_shared<AddressEntity>("1 Main St", "", std::nullopt, "65801", "Springfield", "MO"));
    // Each object in the order of its keys.
    EXPECT_EQ(full.createPostData(), R"({"name":{"firstName":"Ada","lastName":"Lovelace"},)"
                                     R"("contact":{"phone":"555","email":"a@b.c"},)"
                                     R"("address":{"address1":"1 Main St","zip":"65801","city":"Springfield",)"
                                     R"("state":"MO"}})");

    // 0xFF is not valid UTF-8, so the body can't be serialised and the result is empty.
    PersonalInfoEntity broken(SalesCustomerName{"\xff", "x"});
    EXPECT_FALSE(broken.createPostData());
}

TEST(PersonalInfoEntity, EqualityTreatsMissingContactAndAddressAsValues) {
    auto address = std::make_shared<AddressEntity>("1 Main St", std::nullopt, std::nullopt, "65801", "Springfield", "MO");
    // Fixes the name, so that two records can differ in contact and address alone.
    auto make = [&](std::optional<SalesCustomerContact> contact, std::shared_ptr<AddressEntity> with) {
        return std::make_shared<PersonalInfoEntity>(SalesCustomerName{"Ada", "L"}, contact, with);
    };
    EXPECT_TRUE(make(std::nullopt, nullptr)->isEqual(make(std::nullopt, nullptr)));
    EXPECT_FALSE(make(std::nullopt, address)->isEqual(make(std::nullopt, nullptr)));
    // No contact is not the same as a contact with two empty texts.
    EXPECT_FALSE(make(std::nullopt, nullptr)->isEqual(make(SalesCustomerContact{"", ""}, nullptr)));
    // The address is compared by value: a copy at another place in memory is still equal.
    EXPECT_TRUE(make(SalesCustomerContact{"1", "e"}, address)->isEqual(make(SalesCustomerContact{"1", "e"}, address->copy())));
    auto other = std::make_shared<AddressEntity>("1 Main St", std::nullopt, std::nullopt, "65801", "springfield", "MO");
    EXPECT_FALSE(make(std::nullopt, address)->isEqual(make(std::nullopt, other)));
    // An address is a different type of entity, so the answer is false.
    EXPECT_FALSE(make(std::nullopt, nullptr)->isEqual(address));
}

// The same phone number written with or without dashes is the same contact;
// any other difference, letter case and spaces included, is a change.
TEST(PersonalInfoEntity, EqualityReadsPhoneNumbersWithoutTheirDashes) {
    struct Case {
        SalesCustomerContact left;
        SalesCustomerContact right;
        bool equal;
    };
    // Dashes may be on either side and in any number. Spaces are not stripped, so 312 555 0142
    // differs from 3125550142, and the email must match exactly, down to a trailing space.
    const Case cases[] = {
        {{"3125550142", "a@b.c"}, {"312-555-0142", "a@b.c"}, true},
        {{"555-0142", "a@b.c"}, {"5550142", "a@b.c"}, true},
        {{"3125550142", "a@b.c"}, {"3125550143", "a@b.c"}, false},
        {{"3125550142", "a@b.c"}, {"3125550142", "A@b.c"}, false},
        {{"3125550142", "a@b.c"}, {"3125550142", "a@b.c "}, false},
        {{"312 555 0142", "a@b.c"}, {"3125550142", "a@b.c"}, false},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, which would otherwise show just two booleans.
        SCOPED_TRACE(c.left.phone + " / " + c.right.phone + " / " + c.right.email);
        auto left = std::make_shared<PersonalInfoEntity>(SalesCustomerName{"Ada", "L"}, c.left);
        auto right = std::make_shared<PersonalInfoEntity>(SalesCustomerName{"Ada", "L"}, c.right);
        EXPECT_EQ(left->isEqual(right), c.equal);
    }
}

} // namespace personal_info_entity_tests
} // namespace rizirara::testing
