/*
 * Checks how user records and their account security contexts are read from JSON, which defaults
 * they take and how users are written back. A user list is parsed from text, each user reads its
 * own contexts, and each context reads its role and permissions. A context that cannot be made is
 * left out of its user, whereas a user list with a wrong entry fails as a whole. Several keys
 * differ from the field names by a letter or more, so the tests pin the exact spelling.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Rizirara/Domain/Users/UserEntityList.hpp"

namespace rizirara {
namespace user_records_tests {

using veltro::AccountRoleType;
using P = AccountPermissionTypes;
using nlohmann::json;

TEST(AccountSecurityContextsTest, MinimalContextTakesTheDefaults) {
    auto context = AccountSecurityContexts::fromData({{"accountId", "1"}, {"role", "ACCOUNT_OWNER"}});
    ASSERT_TRUE(context);
    EXPECT_EQ(context->accountId, "1");
    EXPECT_EQ(context->role, AccountRoleType::account_owner);
    // No actualRole was sent, so it takes the value of role.
    EXPECT_EQ(context->actualRole, AccountRoleType::account_owner);
    // The defaults differ from flag to flag: a missing primary is false, but the other three are
    // true when missing.
    EXPECT_TRUE(context->isSupportedATST);
    EXPECT_FALSE(context->primary);
    EXPECT_TRUE(context->isGovernmentAccount);
    EXPECT_TRUE(context->isBusinessAccount);
    EXPECT_TRUE(context->permissionList.empty());
}

TEST(AccountSecurityContextsTest, ContextsWithoutIdOrKnownRoleAreNotMade) {
    // The id must be text and the role must match a known name exactly, so neither "account_owner"
    // in lower case nor the shortened "OWNER" is accepted. An array is refused as it is no object.
    const std::vector<json> rejected = {
        {{"role", "ACCOUNT_OWNER"}},
        {{"accountId", 1}, {"role", "ACCOUNT_OWNER"}},
        {{"accountId", "1"}},
        {{"accountId", "1"}, {"role", "account_owner"}},
        {{"accountId", "1"}, {"role", "OWNER"}},
        {{"accountId", "1"}, {"role", 2}},
        json::array(),
    };
    for (const auto& data : rejected) {
        EXPECT_FALSE(AccountSecurityContexts::fromData(data)) << data.dump();
    }
}

TEST(AccountSecurityContextsTest, FieldsReadOnlyFromTheirOwnJsonType) {
    // The extra members are laid over a minimal context whose role is ACCOUNT_AUTHORIZED; the
    // other fields hold what must come out.
    struct Case {
        json extra;
        AccountRoleType actualRole;
        bool supported, primary, government;
        std::vector<P> permissions;
    };
    // An actualRole that is unknown, wrongly cased or not text falls back to the role, here
    // account_authorized, and does not reject the context. In the permissions, unknown names are
    // skipped while order and repeats are kept, so ADD_LINE appears twice. One entry that is not
    // text, such as the 4, empties the whole list.
    const std::vector<Case> cases = {
        {{{"actualRole", "DEVICE_USER"}}, AccountRoleType::device_user, true, false, true, {}},
        {{{"actualRole", "Device_User"}}, AccountRoleType::account_authorized, true, false, true, {}},
        {{{"actualRole", 3}}, AccountRoleType::account_authorized, true, false, true, {}},
        {{{"isSupportedATST", false}, {"primary", true}, {"isGovernmentAccount", false}},
         AccountRoleType::account_authorized, false, true, false, {}},
        // 0 and 1 count as Booleans, other numbers and texts as missing.
        {{{"isSupportedATST", 0}, {"primary", 1}, {"isGovernmentAccount", 2}},
         AccountRoleType::account_authorized, false, true, true, {}},
        {{{"primary", "true"}}, AccountRoleType::account_authorized, true, false, true, {}},
        {{{"permissions", {"ADD_LINE", "NOT_A_PERMISSION", "CHANGE_PLAN", "ADD_LINE"}}},
         AccountRoleType::account_authorized, true, false, true, {P::ADD_LINE, P::CHANGE_PLAN, P::ADD_LINE}},
        {{{"permissions", json::array({"ADD_LINE", 4})}}, AccountRoleType::account_authorized, true, false, true, {}},
        {{{"permissions", "ADD_LINE"}}, AccountRoleType::account_authorized, true, false, true, {}},
    };
    for (const auto& c : cases) {
        json data = {{"accountId", "7"}, {"role", "ACCOUNT_AUTHORIZED"}};
        // Base members are set first so that a case may replace them, and those it does not name
        // keep their base value.
        data.update(c.extra);
        SCOPED_TRACE(data.dump());
        auto context = AccountSecurityContexts::fromData(data);
        ASSERT_TRUE(context);
        EXPECT_EQ(context->actualRole, c.actualRole);
        EXPECT_EQ(context->isSupportedATST, c.supported);
        EXPECT_EQ(context->primary, c.primary);
        EXPECT_EQ(context->isGovernmentAccount, c.government);
        EXPECT_EQ(context->permissionList, c.permissions);
    }
}

TEST(AccountPermissionTypesTest, RawValuesMatchExactly) {
    EXPECT_EQ(veltro::fromRawValue<P>(std::string("BILL_ACCESSORY_TO_ACCOUNT")), P::BILL_ACCESSORY_TO_ACCOUNT);
    EXPECT_FALSE(veltro::fromRawValue<P>(std::string("add_line")));
    // Goes through the whole enumeration, so a new permission whose text does not lead back to it
    // fails here without a new test line.
    for (auto permission : veltro::allCases<P>()) {
        EXPECT_EQ(veltro::fromRawValue<P>(veltro::rawValue(permission)), permission);
    }
}

TEST(UserEntityTest, ReadsTheGatewaySpellingsAndDefaults) {
    // Where two spellings are sent, the value "ignored" marks the one that must not be read. The
    // record takes username, deviceInHandMDN and securedSubscriberID, although the fields are
    // called userName, deviceMDN and securedSubscriberId.
    auto user = UserEntity::fromData({{"id", "u1"},
                                      {"username", "owner"},
                                      {"userName", "ignored"},
                                      {"email", 5},
                                      {"earlyLifeUser", true},
                                      {"deviceInHandMDN", "5555550100"},
                                      {"deviceMDN", "ignored"},
                                      {"deviceInHandMEID", "99"},
                                      {"securedSubscriberID", "S1"},
                                      {"securedSubscriberId", "ignored"},
                                      {"securedPrimaryPtn", "P1"},
                                      {"isAOExists", true}});
    EXPECT_EQ(user->id, "u1");
    EXPECT_EQ(user->userName, "owner");
    // An email that is a number counts as missing and does not stop the user from being made.
    EXPECT_FALSE(user->email);
    EXPECT_FALSE(user->password);
    EXPECT_EQ(user->earlyLifeUser, true);
    // Not sent above, so this is the default of true. Just an explicit false turns it off, as the
    // last check of this test shows.
    EXPECT_EQ(user->hasProfile, true);
    EXPECT_EQ(user->deviceMDN, "5555550100");
    EXPECT_EQ(user->deviceMEID, "99");
    EXPECT_EQ(user->securedSubscriberId, "S1");
    // The field securePtn is filled from the key securedPrimaryPtn.
    EXPECT_EQ(user->securePtn, "P1");
    EXPECT_FALSE(user->isAAExists);
    EXPECT_TRUE(user->isAOExists);

    // A user has no required member, so an empty object still gives a record.
    auto empty = UserEntity::fromData(json::object());
    EXPECT_FALSE(empty->id);
    EXPECT_FALSE(empty->earlyLifeUser);
    EXPECT_EQ(empty->hasProfile, true);
    EXPECT_TRUE(empty->accountSecurityContextList.empty());
    EXPECT_EQ(UserEntity::fromData({{"hasProfile", false}})->hasProfile, false);
}

TEST(UserEntityTest, KeepsTheContextsThatCanBeMade) {
    json owner = {{"accountId", "1"}, {"role", "ACCOUNT_OWNER"}};
    json authorized = {{"accountId", "2"}, {"role", "ACCOUNT_AUTHORIZED"}};
    json noRole = {{"accountId", "3"}};
    auto user = UserEntity::fromData({{"accountSecurityContexts", {owner, noRole, authorized}}});
    // The context without a role is dropped and the others close up, which puts account "2" at
    // position 1.
    ASSERT_EQ(user->accountSecurityContextList.size(), 2u);
    EXPECT_EQ(user->accountSecurityContextList[1]->accountId, "2");
    // Two kept contexts make the user multi-ban, a single one does not.
    EXPECT_TRUE(user->isMultiBan());
    EXPECT_FALSE(UserEntity::fromData({{"accountSecurityContexts", {owner}}})->isMultiBan());
    // A list holding anything but objects is ignored as a whole.
    EXPECT_TRUE(UserEntity::fromData({{"accountSecurityContexts", json::array({owner, "x"})}})
                    ->accountSecurityContextList.empty());
}

TEST(UserEntityTest, DictionariesHoldOnlyPresentFields) {
    auto user = UserEntity::fromData({{"id", "u1"}, {"email", "a@b.c"}});
    // The default hasProfile is not written out, though the field holds true.
    EXPECT_EQ(user->toDictionary(), json({{"email", "a@b.c"}, {"id", "u1"}}));
    EXPECT_EQ(user->emailDictionary(), json({{"email", "a@b.c"}}));
    EXPECT_EQ(user->userNameDictionary(), json::object());
    EXPECT_EQ(user->passwordDictionary(), json::object());
    // The dictionaries are built from the fields at the time of the call, so changes made after
    // reading show up in them. The user name goes out under username, the same key it is read
    // from.
    user->userName = "new-name";
    user->password = "new-pass";
    EXPECT_EQ(user->userNameDictionary(), json({{"username", "new-name"}}));
    EXPECT_EQ(user->passwordDictionary(), json({{"password", "new-pass"}}));
    // Email and id plus the two fields just set. The password is part of the full dictionary,
    // which matters wherever that dictionary is sent or logged.
    EXPECT_EQ(user->toDictionary().size(), 4u);
}

TEST(UserEntityListTest, ParsesOnlyATopLevelArrayOfObjects) {
    auto empty = UserEntityList::parse("[]");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->userList.empty());
    // With no users there is no primary user, so callers must check the pointer before using it.
    EXPECT_FALSE(empty->primaryUser());

    // The last body is valid JSON, but it is a text that merely contains "[]". In "[{}, \"x\"]"
    // one entry that is not an object fails the list, good entry included.
    for (const char* body : {"{}", "", "not json", "[1]", "[{}, \"x\"]", "\"[]\""}) {
        EXPECT_FALSE(UserEntityList::parse(body)) << body;
    }

    auto list = UserEntityList::parse(R"([{"id":"first"},{},{"id":"third"}])");
    ASSERT_TRUE(list);
    // The empty object in the middle is kept as a user without an id, so positions match the array
    // that was sent.
    ASSERT_EQ(list->userList.size(), 3u);
    // The primary user is the first in the list; no member of the record marks it.
    EXPECT_EQ(list->primaryUser()->id, "first");
    EXPECT_EQ(list->userList[2]->id, "third");
}

} // namespace user_records_tests
} // namespace rizirara
