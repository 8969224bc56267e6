/*
 * Pins how an account record is decoded from JSON text through veltro::BaseEntity::parse, whose
 * result tests false when the record is rejected. A record needs "type" and "subtype"; the other
 * members may be absent, and the account status comes down to open or other. The tests build their
 * own bodies and share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "Rizirara/Domain/Accounts/AccountEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace account_entity_tests {

using Status = AccountEntity::AccountStatus;

TEST(AccountEntity, TheMinimalRecordHasOnlyTypeAndSubtype) {
    // The unknown member "extra" must be skipped, not rejected, even though it holds an object.
    auto account = veltro::BaseEntity::parse<AccountEntity>(R"({"type":"I","subtype":"R","extra":{"x":1}})");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->type, "I");
    EXPECT_EQ(account->subType, "R");
    // One condition covers five members: it is false only when all of them are unset, so an absent
    // text must not turn into an empty one.
    EXPECT_FALSE(account->id || account->firstName || account->lastName || account->creditClass || account->corpId);
    EXPECT_EQ(account->accountStatus, Status::other);
}

TEST(AccountEntity, OnlyAnUpperCaseOIsOpen) {
    const struct {
        const char* status;
        Status expected;
    } cases[] = {
        {R"("accountStatus":"O")", Status::open},   {R"("accountStatus":"o")", Status::other},
        {R"("accountStatus":"other")", Status::other}, {R"("accountStatus":"")", Status::other},
        {R"("accountStatus":null)", Status::other}, {R"("accountStatus":" O")", Status::other},
    };
    for (const auto& c : cases) {
        // The row's text is spliced in as a whole member, which lets null stand unquoted beside
        // the quoted values.
        auto account = veltro::BaseEntity::parse<AccountEntity>(std::string(R"({"type":"I","subtype":"R",)") +
                                                                c.status + "}");
        ASSERT_TRUE(account) << c.status;
        EXPECT_EQ(account->accountStatus, c.expected) << c.status;
    }
}

TEST(AccountEntity, AWrongOrMissingRequiredValueRejectsTheWholeRecord) {
    // The second body fails because keys are matched exactly: "subType" does not count as
    // "subtype". A wrong type in an optional member also rejects the record, so status 1 fails
    // where the text "o" merely gives other.
    const char* bodies[] = {
        R"({"type":"I"})",
        R"({"type":"I","subType":"R"})",
        R"({"type":null,"subtype":"R"})",
        R"({"type":"I","subtype":null})",
        R"({"type":"I","subtype":"R","id":100000001})",
        R"({"type":"I","subtype":"R","corpId":7})",
        R"({"type":"I","subtype":"R","accountStatus":1})",
        R"({"type":"I","subtype":"R","accountStatus":true})",
        R"([{"type":"I","subtype":"R"}])",
    };
    for (const char* body : bodies) {
        EXPECT_FALSE(veltro::BaseEntity::parse<AccountEntity>(body)) << body;
    }
}

TEST(AccountEntity, TextsAreKeptAsReceived) {
    auto account = veltro::BaseEntity::parse<AccountEntity>(
        R"({"id":"100000001","type":"I","subtype":"R","firstName":" Alex ","lastName":"RIVERA","creditClass":"A","corpId":"C-1","accountStatus":"O"})");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->id, "100000001");
    EXPECT_EQ(account->firstName, " Alex ");
    EXPECT_EQ(account->lastName, "RIVERA");
    EXPECT_EQ(account->creditClass, "A");
    EXPECT_EQ(account->corpId, "C-1");
    EXPECT_EQ(account->accountStatus, Status::open);
}

} // namespace account_entity_tests
} // namespace rizirara
