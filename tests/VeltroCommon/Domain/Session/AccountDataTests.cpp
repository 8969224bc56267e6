/*
 * Checks the text form of account roles and the value semantics of AccountData: what the
 * constructors keep, what they drop and what equality compares.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Session/AccountData.hpp"

namespace veltro {
namespace account_data_tests {

using Role = AccountRoleType;

// Matching allows for no difference in case and trims nothing, so "ACCOUNT_OWNER " with its
// trailing space gives no role. The second loop takes the declared cases through text and back,
// which also covers a role added later.
TEST(AccountRoleType, IsMadeFromItsExactText) {
    const std::vector<std::pair<std::string, std::optional<Role>>> rows = {
        {"ACCOUNT_AUTHORIZED", Role::account_authorized},
        {"ACCOUNT_OWNER", Role::account_owner},
        {"DEVICE_USER", Role::device_user},
        {"account_owner", std::nullopt},
        {"Account_Owner", std::nullopt},
        {"ACCOUNT_OWNER ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, role] : rows) {
        EXPECT_EQ(fromRawValue<Role>(text), role) << "\"" << text << "\"";
    }
    for (Role role : allCases<Role>()) {
        EXPECT_EQ(fromRawValue<Role>(rawValue(role)), role);
    }
}

// The first two objects differ just in their item id and the third uses the constructor without
// one; since they compare equal, the id has no part in the value.
TEST(AccountData, KeepsEveryValueAndDropsTheItemId) {
    const AccountData first("A1", "P1", "I", "R", 3, Role::account_owner, Role::device_user, "5551230000", "MEID1",
                            std::nullopt, std::optional<std::string>("item-1"), "CC");
    const AccountData second("A1", "P1", "I", "R", 3, Role::account_owner, Role::device_user, "5551230000", "MEID1",
                             std::nullopt, std::optional<std::string>("item-2"), "CC");
    const AccountData plain("A1", "P1", "I", "R", 3, Role::account_owner, Role::device_user, "5551230000", "MEID1",
                            std::nullopt, "CC");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, plain);

    EXPECT_EQ(first.accountId(), "A1");
    EXPECT_EQ(first.primarySubscriberId(), "P1");
    EXPECT_EQ(first.accountType(), "I");
    EXPECT_EQ(first.accountSubType(), "R");
    EXPECT_EQ(first.subscriberCount(), 3);
    // The two roles share a type and sit side by side in the constructor, so they get different
    // values here to reveal a swap.
    EXPECT_EQ(first.role(), Role::account_owner);
    EXPECT_EQ(first.actualRole(), Role::device_user);
    EXPECT_EQ(first.deviceMDN(), "5551230000");
    EXPECT_EQ(first.deviceMEID(), "MEID1");
    EXPECT_EQ(first.isGovernmentAccount(), std::nullopt) << "absent, not false";
    EXPECT_EQ(first.creditClass(), "CC");

    // Empty texts and a count of -1 are taken as given, and an explicit false stays distinct from
    // an absent flag.
    const AccountData government("A1", std::nullopt, "", "", -1, Role::device_user, Role::device_user, std::nullopt,
                                 std::nullopt, false, std::nullopt);
    EXPECT_EQ(government.isGovernmentAccount(), std::optional<bool>(false));
    EXPECT_NE(government, plain);
}

} // namespace account_data_tests
} // namespace veltro
